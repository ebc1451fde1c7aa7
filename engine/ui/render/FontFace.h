#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One TrueType face read into memory (stb_truetype): metrics, kerning and glyph coverage bitmaps at
// any pixel size. Pixel sizes map the font's em square, so a 14 px face is what "size 14" means.
class FontFace {
  public:
    struct LineMetrics {
        float ascent = 0.0f;   // above the baseline, positive
        float descent = 0.0f;  // below the baseline, negative
        float lineGap = 0.0f;
    };
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen on the baseline, y down
        bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    };

    // nullptr with `error` set when the file cannot be read or holds no font.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file, std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name_; }
    // Font units to pixels for a face of `pixelSize`.
    float Scale(int pixelSize) const;
    LineMetrics Metrics(float scale) const;
    // 0 (the font's missing-glyph box) for characters the font lacks.
    int GlyphIndex(uint32_t codePoint) const;
    float Advance(int glyph, float scale) const;
    float Kerning(int left, int right, float scale) const;
    Box GlyphBox(int glyph, float scale) const;
    // Coverage, 0..255, `box` wide and tall, top row first.
    std::vector<uint8_t> Rasterize(int glyph, float scale, const Box& box) const;

  private:
    struct Impl;
    FontFace(std::string name, std::vector<unsigned char> data);

    std::string name_;
    std::vector<unsigned char> data_;
    std::unique_ptr<Impl> impl_;
    mutable std::unordered_map<uint32_t, int> glyphs_;
};

}  // namespace engine

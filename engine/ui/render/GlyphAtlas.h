#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class FontFace;
class ImageTexture;
class Log;

// Rasterised glyphs packed in rows into one texture (white, coverage in alpha). It grows (taller,
// then wider) up to its maximum size; when even that is full, the glyphs that do not fit are not
// drawn this frame and the atlas starts afresh at the next BeginFrame. Coordinates are texels from the
// bottom-left corner and stay valid while it grows.
class GlyphAtlas {
  public:
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit GlyphAtlas(int initialSize = 256, int maxSize = 2048);
    ~GlyphAtlas();

    // nullptr when the glyph has no pixels or the atlas is full.
    const Entry* Find(const FontFace& face, int pixelSize, int glyph);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int GlyphCount() const { return static_cast<int>(entries_.size()); }
    // Starts afresh when the last frame ran out of room.
    void BeginFrame(Log& log);
    // The texture draws use; it shows the glyphs added so far once Upload has run.
    const std::shared_ptr<ImageTexture>& Texture() const { return texture_; }
    // Hands the pixels to the texture when glyphs were added since the last upload.
    void Upload();

  private:
    bool Place(int w, int h, int* x, int* y);
    void Grow();
    void Clear();

    int width_, height_;
    const int maxSize_;
    std::vector<uint8_t> pixels_;  // RGBA, bottom row first
    std::map<std::tuple<const FontFace*, int, int>, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    bool dirty_ = true;
    std::shared_ptr<ImageTexture> texture_;
};

}  // namespace engine

/*
 * Reads a TrueType file into memory and answers glyph queries through stb_truetype, whose
 * implementation is compiled privately into this translation unit. Load reads the bytes, builds
 * the object and parses the font, and hands the object out only when parsing succeeds. Callers
 * then take a factor from Scale and pass it to the metric and bitmap queries, which turn font
 * units into pixels with it. Rasterize needs the box that GlyphBox gave for the same glyph and
 * scale.
 */
#include "engine/ui/render/FontFace.h"

#include <cmath>
#include <optional>
#include <string>

#include "engine/platform/Files.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

struct FontFace::Impl {
    stbtt_fontinfo info;
};

namespace {
// Far more than any font the game ships (the icon fonts are under 1 MB).
constexpr size_t kMaxFontBytes = 32u << 20;
}  // namespace

FontFace::FontFace(std::string name, std::vector<unsigned char> data)
    : name_(std::move(name)), data_(std::move(data)), impl_(std::make_unique<Impl>()) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, std::string* error) {
    // Read in one go: a byte-at-a-time stream read was a fifth of a sanitised render test's time.
    std::string reason;
    std::optional<std::string> bytes = ReadRegularFile(file, kMaxFontBytes, reason);
    if (!bytes) {
        if (error) *error = reason;
        return nullptr;
    }
    std::vector<unsigned char> data(bytes->begin(), bytes->end());
    // An empty file has no header to look at, so it takes the same -1 path as data that is not a
    // font.
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    std::unique_ptr<FontFace> face(new FontFace(file.stem().string(), std::move(data)));
    // stb_truetype keeps a pointer to the bytes, not a copy, so it must be given the object's own
    // data_, which may not change afterwards.
    if (offset < 0 || !stbtt_InitFont(&face->impl_->info, face->data_.data(), offset)) {
        if (error) *error = file.string() + " is not a TrueType font";
        return nullptr;
    }
    return face;
}

float FontFace::Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
}

FontFace::LineMetrics FontFace::Metrics(float scale) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return {ascent * scale, descent * scale, gap * scale};
}

int FontFace::GlyphIndex(uint32_t codePoint) const {
    auto it = glyphs_.find(codePoint);
    if (it != glyphs_.end()) return it->second;
    int glyph = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
    // A result of 0 is cached too, so a missing character is searched for once. The map changes
    // inside a const method, so calls from several threads would need a lock.
    glyphs_.emplace(codePoint, glyph);
    return glyph;
}

float FontFace::Advance(int glyph, float scale) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return advance * scale;
}

float FontFace::Kerning(int left, int right, float scale) const {
    return stbtt_GetGlyphKernAdvance(&impl_->info, left, right) * scale;
}

FontFace::Box FontFace::GlyphBox(int glyph, float scale) const {
    Box b;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &b.x0, &b.y0, &b.x1, &b.y1);
    return b;
}

std::vector<uint8_t> FontFace::Rasterize(int glyph, float scale, const Box& box) const {
    int w = box.x1 - box.x0, h = box.y1 - box.y0;
    if (w <= 0 || h <= 0) return {};
    std::vector<uint8_t> out(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&impl_->info, out.data(), w, h, w, scale, scale, glyph);
    return out;
}

}  // namespace engine

/*
 * Packs glyph bitmaps into one growing RGBA image and hands it to a texture. Within a frame the
 * order is BeginFrame, then Find for the glyphs needed, then Upload before drawing. Find
 * rasterises a glyph on first use, and Place gives it a spot on the current row, calling Grow when
 * there is no room. If the atlas cannot grow further, full_ stays set until the next BeginFrame
 * clears everything, which also ends the life of the Entry pointers handed out.
 */
#include "engine/ui/render/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/render/FontFace.h"

namespace engine {

namespace {
// Empty texels around each glyph so bilinear sampling never reads a neighbour.
constexpr int kPadding = 1;

// Colour is white even where alpha is 0, so filtering at a glyph's edge blends only the coverage
// and does not pull in black.
std::vector<uint8_t> Blank(int w, int h) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 0; i < p.size(); i += 4) p[i] = p[i + 1] = p[i + 2] = 255;
    return p;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : width_(initialSize), height_(initialSize), maxSize_(std::max(maxSize, initialSize)) {
    pixels_ = Blank(width_, height_);
    texture_ = std::make_shared<ImageTexture>();
    texture_->SetMipmaps(false);
    texture_->SetWrap(TextureWrapMode::Clamp);
    texture_->SetFilter(FilterMode::Bilinear);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    for (size_t i = 0; i < pixels_.size(); i += 4) pixels_[i] = pixels_[i + 1] = pixels_[i + 2] = 255;
    full_ = false;
    dirty_ = true;
}

void GlyphAtlas::BeginFrame(Log& log) {
    if (!full_) return;
    log.Info("The text atlas is full at " + std::to_string(width_) + "x" + std::to_string(height_) +
             "; starting it afresh");
    Clear();
}

void GlyphAtlas::Grow() {
    // Rows stay where they are when the atlas gets taller, so texel coordinates keep.
    int newWidth = width_, newHeight = height_;
    // Height doubles first: 256x256 becomes 256x512 and so on up to 256x2048, and only then
    // 512x2048. A wider image has a longer stride, which is why rows are copied one by one.
    // Texture coordinates already divided by the old size no longer fit.
    if (height_ < maxSize_)
        newHeight = std::min(height_ * 2, maxSize_);
    else
        newWidth = std::min(width_ * 2, maxSize_);
    std::vector<uint8_t> grown = Blank(newWidth, newHeight);
    for (int y = 0; y < height_; ++y)
        std::memcpy(&grown[static_cast<size_t>(y) * newWidth * 4],
                    &pixels_[static_cast<size_t>(y) * width_ * 4], static_cast<size_t>(width_) * 4);
    pixels_ = std::move(grown);
    width_ = newWidth;
    height_ = newHeight;
    dirty_ = true;
}

bool GlyphAtlas::Place(int w, int h, int* x, int* y) {
    while (true) {
        // The row is full, so a new one starts above its tallest glyph. At width 256 with shelfX_
        // at 250, a 12 texel glyph goes to x 0 of the next row.
        if (shelfX_ + w > width_) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (w <= width_ && shelfY_ + h <= height_) {
            *x = shelfX_;
            *y = shelfY_;
            shelfX_ += w;
            shelfHeight_ = std::max(shelfHeight_, h);
            return true;
        }
        if (width_ >= maxSize_ && height_ >= maxSize_) return false;
        Grow();
    }
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const FontFace& face, int pixelSize, int glyph) {
    // The key holds the face's address, so a face has to outlive its entries here.
    auto key = std::make_tuple(&face, pixelSize, glyph);
    if (auto it = entries_.find(key); it != entries_.end())
        return it->second.width > 0 ? &it->second : nullptr;
    float scale = face.Scale(pixelSize);
    FontFace::Box box = face.GlyphBox(glyph, scale);
    Entry e;
    if (!box.IsEmpty()) {
        int w = box.x1 - box.x0, h = box.y1 - box.y0;
        int x = 0, y = 0;
        // Place may grow the atlas, replacing pixels_ and changing width_, so pixel offsets are
        // worked out only after it. A glyph that does not fit is not stored and gets another try
        // after the restart.
        if (full_ || !Place(w + 2 * kPadding, h + 2 * kPadding, &x, &y)) {
            full_ = true;
            return nullptr;
        }
        std::vector<uint8_t> coverage = face.Rasterize(glyph, scale, box);
        e = {x + kPadding, y + kPadding, w, h};
        // The bitmap comes top row first; the atlas keeps the bottom row first.
        for (int row = 0; row < h; ++row) {
            // With h = 3, bitmap row 0 lands on e.y + 2 and row 2 on e.y.
            int ay = e.y + (h - 1 - row);
            for (int col = 0; col < w; ++col)
                pixels_[(static_cast<size_t>(ay) * width_ + e.x + col) * 4 + 3] =
                    coverage[static_cast<size_t>(row) * w + col];
        }
        dirty_ = true;
    }
    // A glyph without pixels, such as a space, is stored with width 0, so later calls return null
    // without measuring it again.
    auto [it, added] = entries_.emplace(key, e);
    return it->second.width > 0 ? &it->second : nullptr;
}

void GlyphAtlas::Upload() {
    if (!dirty_) return;
    texture_->SetImage(Texture2D("GlyphAtlas", width_, height_, pixels_));
    dirty_ = false;
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/render/UiVertex.h"

namespace engine {

class Texture;

// The triangles of one UI frame in screen pixels, in draw order, split into batches: runs of
// triangles sharing a texture and a clip rectangle, each drawn in one call.
class UiDrawList {
  public:
    struct Batch {
        std::shared_ptr<Texture> texture;  // nullptr: plain white
        // Texture coordinates are texels of the glyph atlas until NormalizeAtlasUv.
        bool atlasUv = false;
        bool clipped = false;
        Rect clip;
        size_t first = 0;
        size_t count = 0;
    };

    // Triangles (three vertices each); a partial triangle at the end is dropped.
    void Add(const std::shared_ptr<Texture>& texture, bool atlasUv, const Rect* clip,
             const std::vector<UiVertex>& triangles);
    void Clear();
    // Atlas texel coordinates to 0..1, once the atlas has its size for the frame.
    void NormalizeAtlasUv(float atlasWidth, float atlasHeight);

    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

  private:
    std::vector<UiVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine

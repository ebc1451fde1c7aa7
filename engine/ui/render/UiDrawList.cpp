/*
 * Collects a frame's vertices in one array and describes them as consecutive batches. Add extends
 * the newest batch while texture, coordinate kind and clip match, and otherwise opens another.
 */
#include "engine/ui/render/UiDrawList.h"

namespace engine {

void UiDrawList::Add(const std::shared_ptr<Texture>& texture, bool atlasUv, const Rect* clip,
                     const std::vector<UiVertex>& triangles) {
    size_t count = triangles.size() - triangles.size() % 3;
    if (count == 0) return;
    bool clipped = clip != nullptr;
    Rect area = clip ? *clip : Rect();
    // Only the newest batch is compared; joining an earlier one would change the draw order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().atlasUv != atlasUv ||
        batches_.back().clipped != clipped || (clipped && !(batches_.back().clip == area))) {
        Batch b;
        b.texture = texture;
        b.atlasUv = atlasUv;
        b.clipped = clipped;
        b.clip = area;
        b.first = vertices_.size();
        batches_.push_back(b);
    }
    vertices_.insert(vertices_.end(), triangles.begin(),
                     triangles.begin() + static_cast<std::ptrdiff_t>(count));
    batches_.back().count += count;
}

void UiDrawList::Clear() {
    vertices_.clear();
    batches_.clear();
}

void UiDrawList::NormalizeAtlasUv(float w, float h) {
    if (w <= 0.0f || h <= 0.0f) return;
    for (Batch& b : batches_) {
        if (!b.atlasUv) continue;
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            vertices_[i].uv.x /= w;
            vertices_[i].uv.y /= h;
        }
        // Clearing the flag keeps a second call from dividing the same coordinates again.
        b.atlasUv = false;
    }
}

}  // namespace engine

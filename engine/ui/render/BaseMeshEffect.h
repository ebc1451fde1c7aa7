#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/render/UiVertex.h"

namespace engine {

// A component that changes the triangles of the graphic on its object before they are drawn
// (gradients, soft shadows, shines). Effects that only recolour run first, in component order; then
// the ones that add copies (these, Shadow and Outline), in component order, so a shadow is never
// tinted by a gradient. Only while active and enabled.
class BaseMeshEffect : public Behaviour {
  public:
    // `triangles` are in the graphic's own space (canvas units, pivot at the origin); `rect` is its
    // rectangle there. Called from drawing only: no scene changes.
    virtual void ModifyMesh(std::vector<UiVertex>& triangles, const Rect& rect) = 0;
    // Whether the effect adds copies of the shape (a shadow) rather than recolouring it.
    virtual bool CopiesGeometry() const { return false; }
};

}  // namespace engine

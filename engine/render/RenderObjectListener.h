#pragma once

namespace engine {

class Camera;

// A behaviour that wants to know when a camera is about to draw its object (a MeshRenderer on the same
// object passed the camera's layer and visibility tests). Called before that camera binds its target, so
// the listener may render other cameras first (a planar mirror renders its reflection here). It must
// guard against re-entry itself: a camera it renders may see the same object.
class RenderObjectListener {
  public:
    virtual ~RenderObjectListener() = default;
    virtual void OnWillRenderObject(Camera& camera) = 0;
};

}  // namespace engine

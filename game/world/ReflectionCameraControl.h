#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Sits on a mirror's reflection camera. The mirror calls OnPreRender and OnPostRender around each render
// of that camera: the mirrored view turns the winding of every triangle, so back-face culling is reversed
// in between, and the picture must land in the shared reflection texture.
class ReflectionCameraControl : public engine::Behaviour {
  public:
    // Reverses culling and points the camera at the shared reflection texture.
    void OnPreRender();
    // Keeps the camera on the shared texture and switches culling back.
    void OnPostRender();
    // A camera destroyed mid-render must not leave culling reversed for everything else.
    void OnDestroy() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Turns the scene's sky RotationSpeed degrees a second about the vertical (its material's
// "_Rotation"). Without a sky it logs once and does nothing.
class SkyboxRotation : public engine::Behaviour {
  public:
    float RotationSpeed = 1.0f;
    // The sky's angle, read on the first frame and moved on from there.
    float StartingRotation = 0.0f;

    void Start() override;
    void Update() override;

  private:
    bool haveSky_ = false;
};

}  // namespace game

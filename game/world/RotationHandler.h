#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Spins the object in its own frame by (x, y, z) x speed x frame time x speed degrees a frame: the
// speed counts twice, so the defaults turn it 2,500 degrees a second about z.
class RotationHandler : public engine::Behaviour {
  public:
    float speed = 50.0f;
    // Kept for the scenes that set it; the spin has no limit.
    float rotationLimit = 360.0f;
    float x = 0.0f, y = 0.0f, z = 1.0f;
    engine::Vector3 startingAngles, limitedAngles;
    bool movingToUpperLimit = false;
    bool positionSet = false;

    void Update() override;
};

}  // namespace game

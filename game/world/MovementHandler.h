#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Shuttles the object's local position between start + (x, y, z) x upperLimit and
// start + (x, y, z) x lowerLimit (metres). fracJourney grows by `speed` every frame (not per
// second); the position closes in on its target by clamp(fracJourney x frame time, 0, 1), and the
// shuttle turns round once that fraction reaches 1.
class MovementHandler : public engine::Behaviour {
  public:
    float speed = 0.5f;
    float upperLimit = 15.0f;
    float lowerLimit = 0.0f;
    float x = 0.0f, y = 1.0f, z = 0.0f;
    bool movingToUpperLimit = false;
    bool positionSet = false;
    engine::Vector3 startPosition, upperLimitPosition, lowerLimitPosition, newPosition;
    float fracJourney = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game

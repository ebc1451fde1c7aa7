#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

// Swings the object's local angles between two limits, (x, y, z) x upperLimit and x lowerLimit
// degrees about where it started. fracJourney grows by `speed` every frame (not per second) and
// each angle closes in on its target by the fraction frame time x fracJourney; when fracJourney
// reaches 1 the swing turns round.
class PendulumHandler : public engine::Behaviour {
  public:
    float speed = 0.5f;
    float upperLimit = 15.0f;
    float lowerLimit = 0.0f;
    float x = 0.0f, y = 1.0f, z = 0.0f;
    bool movingToUpperLimit = false;
    bool positionSet = false;
    engine::Vector3 upperLimitRotation, lowerLimitRotation, newRotation;
    float fracJourney = 0.0f;

    void Start() override;
    void Update() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Turns the object Speed degrees a second: about its own x axis, the world's up axis and the
// world's forward axis, each when its flag is set.
class RotateLoop : public engine::Behaviour {
  public:
    float Speed = 1.0f;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

    void Update() override;
};

}  // namespace game

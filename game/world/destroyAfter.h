#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Counts frame time and removes its object once destroyTime seconds have gone (in the first frame
// with 0).
class destroyAfter : public engine::Behaviour {
  public:
    float destroyTime = 5.0f;
    float timer = 0.0f;

    void Update() override;
};

}  // namespace game

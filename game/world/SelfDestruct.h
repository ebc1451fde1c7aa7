#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes its object selfdestruct_in seconds after its first frame (never with 0).
class SelfDestruct : public engine::Behaviour {
  public:
    float selfdestruct_in = 4.0f;

    void Start() override;
};

}  // namespace game

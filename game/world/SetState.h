#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Delay seconds after its first frame, sets the animator's boolean boolStateName to `value`; unless
// Duration is negative, sets it back to the opposite Duration seconds later.
class SetState : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> Anim;
    float Duration = 3.0f;
    std::string boolStateName = "LookLeft";
    bool value = true;
    float Delay = 0.0f;

    void Start() override;

  private:
    void Set(bool state);
};

}  // namespace game

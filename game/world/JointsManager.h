#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

namespace game {

class DamageManager;

// A breakable part: when its hinge or fixed joint breaks, the part's score goes onto the level's
// damage (the DamageManager of the object tagged "DamageManager"). At most one joint is scored per
// physics step; without a damage manager the breaks are logged and not scored.
class JointsManager : public engine::Behaviour {
  public:
    float fixedJointScore = 3.5f;
    float hingeJointScore = 5.5f;
    bool hasHingeJoint = false;
    bool hasFixedJoint = false;
    engine::Ref<engine::HingeJoint> hingeJoint;
    engine::Ref<engine::FixedJoint> fixedJoint;
    engine::Ref<DamageManager> damageManager;

    void Start() override;
    void FixedUpdate() override;

  private:
    void Score(float amount, const char* joint);
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// When created: ties the object's character joint to the rigid body of its parent (a limb of a
// rag doll built piece by piece). Missing either is logged.
class AutoConnectJoint : public engine::Behaviour {
  public:
    void Awake() override;
};

}  // namespace game

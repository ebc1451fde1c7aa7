#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// A course trigger before a jump: the vehicle ("PlayerCar") entering it asks the scene's
// HelpManager for the in-air controls help, once; the trigger then removes itself.
class AirHelpTrigger : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    bool fired_ = false;
};

}  // namespace game

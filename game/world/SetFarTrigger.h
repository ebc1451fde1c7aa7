#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/render/Camera.h"

namespace game {

// A trigger that sets the far clip plane of AllCameras to `far` (metres) when the player's vehicle
// or the player on foot (tagged "PlayerCar", "Player" or "PlayerBody") enters it.
class SetFarTrigger : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    std::vector<engine::Ref<engine::Camera>> AllCameras;
    float far = 1000.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

class GameplayController;

// The parking bay: staying in its trigger fills the parking indicator; at maxValue (5 seconds with
// the default 1, summed over every stay) the level completes.
class PerfectParking : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    // Progress per second spent in the bay.
    static constexpr float kFillRate = 0.2f;

    engine::Ref<GameplayController> gpController;
    bool IsParked = false;
    float TimeStarted = 0.0f;
    float value = 0.0f;
    float TimeValue = 0.0f;
    float maxValue = 1.0f;

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void ShowIndicator(bool shown);
};

}  // namespace game

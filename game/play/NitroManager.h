#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class CarController;
}

namespace game {

class NitroManager;

struct NitroManagerState {
    engine::Ref<NitroManager> Instance;
};

// The keyboard boost: while Q is held the current car's top speed is kBoost times its own and the
// car jumps to that speed when Q goes down; on release the top speed is its own again. Before a
// car is set, Q logs and does nothing.
class NitroManager : public engine::Behaviour {
  public:
    static constexpr float kBoost = 1.5f;

    engine::Ref<vehicle::CarController> vehicleController;
    engine::Ref<engine::SceneObject> currentCar;
    // The current car's own top speed, km/h.
    float maxSpeed = 0.0f;
    engine::Ref<engine::Rigidbody> rigidBody;
    // The HUD's boost indicator: shown while the boost is on.
    engine::Ref<engine::SceneObject> boostIndicator;

    // The current runtime's nitro, or nullptr.
    static NitroManager* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    // A car without the vehicle package's controller is logged and not taken. A boost still on for
    // the car before ends first, so that car keeps its own top speed.
    void setCurrentCar(engine::SceneObject* car);
    // The on-screen nitro buttons; the boost is the keyboard's.
    void turnNosOn() {}
    void turnNosOff() {}

    bool Boosting() const { return boosting_; }

  private:
    void EndBoost();
    bool boosting_ = false;
};

}  // namespace game

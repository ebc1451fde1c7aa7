/*
 * Turns the Q key into a temporary speed boost on the current car. setCurrentCar stores the car's
 * controller and unboosted top speed, which Update multiplies on key down and EndBoost writes back
 * on key up. A car must be set before the key has any effect. boosting_ records whether a top
 * speed has to be restored.
 */
#include "game/play/NitroManager.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/HazardTags.h"
#include "packages/vehicle/CarController.h"

namespace game {

namespace {
// Cuts after one decimal without rounding: 187.56 becomes "187.5".
std::string Kmh(float value) {
    std::string text = std::to_string(value);
    return text.substr(0, text.find('.') + 2);
}
}  // namespace

NitroManager* NitroManager::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->Process<NitroManagerState>().Instance.Get() : nullptr;
}

void NitroManager::Awake() {
    GetRuntime().Process<NitroManagerState>().Instance = this;
}

void NitroManager::Start() {
    ShowIfSet(boostIndicator, boosting_);
}

void NitroManager::setCurrentCar(engine::SceneObject* car) {
    auto* controller = car ? car->GetComponent<vehicle::CarController>() : nullptr;
    if (!controller) {
        GetLog().Warning("NitroManager: '" + (car ? car->Name() : std::string("nothing")) +
                         "' has no car controller; the boost keeps its car");
        return;
    }
    // Must run before the fields change, because it restores the old controller from the old
    // maxSpeed. It also matters when the same car is set again mid-boost: a 200 car would
    // otherwise be recorded at its boosted 300.
    EndBoost();
    currentCar = car;
    vehicleController = controller;
    rigidBody = car->GetComponent<engine::Rigidbody>();
    maxSpeed = controller->MaxSpeed();
    GetLog().Info("max speed is :" + Kmh(maxSpeed));
}

void NitroManager::Update() {
    const engine::Input& input = GetRuntime().Process<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::Q)) {
        if (!vehicleController) {
            GetLog().Warning("NitroManager: no current car; the boost does nothing");
            return;
        }
        // Computed from the stored speed, so repeated presses do not compound: 200 gives 300 each
        // time.
        vehicleController->SetMaxSpeed(maxSpeed * kBoost);
        GetLog().Info("SPEED " + Kmh(vehicleController->Speed()));
        vehicleController->SetSpeed(vehicleController->MaxSpeed());
        GetLog().Info("SPEED " + Kmh(vehicleController->Speed()));
        boosting_ = true;
        ShowIfSet(boostIndicator, true);
    } else if (input.GetKeyUp(engine::KeyCode::Q)) {
        GetLog().Info("Key up");
        EndBoost();
    }
}

void NitroManager::EndBoost() {
    if (boosting_ && vehicleController) vehicleController->SetMaxSpeed(maxSpeed);
    boosting_ = false;
    ShowIfSet(boostIndicator, false);
}

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace game {

// The vehicle info cards beside the in-level list: one card on show, restart and back.
class VehicleSelection : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> VehicleSelectionScreen;
    std::vector<engine::Ref<engine::SceneObject>> VehicleInfo;

    // Card n alone is shown; a number past the cards hides them all.
    void vehicleSelection(int n);
    void RestartFromVS();
    void BackFromVS();
};

// A car window that shows and hides its own object; the pick is stored under "SelectedCar".
class CarSelection : public engine::Behaviour {
  public:
    void Start() override;
    void selectCar(int index);
    void showSelectCarWindow();
    void backFromSelection();
};

// The play-mode choice: 0 plays the levels' objectives, any other value free roam.
class MySelectionScreenManager : public engine::Behaviour {
  public:
    static constexpr const char* kSelectedModeKey = "SelectedMode";
    engine::Ref<engine::SceneObject> ModeSelection;
    // The publisher's account on the store; its developer page lists the other games.
    std::string DeveloperAccount = "Depot Drive Games";
    // The scene Play opens after a mode is chosen.
    std::string PlayScene = "LevelSelection";

    void Start() override;
    void modeSelection(int m);
    void MoreAppsButtonPress();
    void BackClick();
    void PlayClick();
    void NextClick();
    // The store's developer page for `account` (spaces and other reserved characters escaped).
    static std::string DeveloperPageUrl(const std::string& account);
};

// A "coming soon" sign that shows while the player's vehicle stands in its trigger.
class ComingSoonVehicle : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr const char* kPlayerCarTag = "PlayerCar";
    engine::Ref<engine::SceneObject> ComingSoonText;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game

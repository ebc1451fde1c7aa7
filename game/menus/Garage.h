#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

inline constexpr const char* kSelectedVehicleNumKey = "SelectedVehicleNum";

// A showcased vehicle's ratings, name and drive train.
class VehicleSpecifications : public engine::Behaviour {
  public:
    float Speed = 0.0f, Brakes = 0.0f, Power = 0.0f, Acceleration = 0.0f, Nos = 0.0f;
    std::string DriveTerrain;
    std::string Name;
    int totalPoints = 0;

    void Awake() override;
    // The five ratings summed, truncated toward zero.
    int TotalPoints() const;
};

// Whether a showcased vehicle is owned: the store key `prefix` + `id` holds 1 once bought.
class VehicleLockController : public engine::Behaviour {
  public:
    int price = 0;
    bool islocked = true;
    int totalCoins = 0;
    int id = 0;
    std::string prefix = "Vehicle";

    void Awake() override;
    void OnEnable() override;
    void Unlock();
    // Charges the price and marks the vehicle owned. Refused, charging nothing, when it is owned
    // already or the balance does not cover the price; a negative price counts as 0.
    bool Purchase();
    std::string OwnershipKey() const;
    int Price() const { return price > 0 ? price : 0; }
};

// The menu garage: one vehicle on show at a time, browsed, bought with coins and chosen.
class VehiclesController : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Vehicles;
    engine::Ref<engine::SceneObject> LockIcon;
    engine::Ref<engine::Text> VehiclePrice;
    engine::Ref<engine::SceneObject> CarMenu;
    engine::Ref<engine::SceneObject> PurchaseButton;
    engine::Ref<engine::SceneObject> NotEnoughCoinsDialog;
    int SelectedVehicle = 0;
    engine::Ref<engine::Slider> Speed, Brakes, Acceleration, Power, Nos;
    engine::Ref<engine::Text> DriveTrain, Name;
    engine::Ref<engine::Text> TotalPointsText;
    engine::Ref<engine::Text> NameGlobal, TotalPointsTextGlobal;
    engine::Ref<engine::SceneObject> NextBtn, PrevBtn;

    void Start() override;
    void Update() override;

    void SelectVehicle(int value);
    void NextVehicle();
    void PreviousVehicle();
    void VehicleSpecifications(int i);
    void ShowVehicles();
    void VehiclesLockController(int i);
    void SelectOrBuy();
    void PurchaseVehicle();
    void Ok_NotEnoughCoins();
    void CancelBtnPressed();
    game::VehicleSpecifications* GetSeletedVehicleSpecifications() const;
    void NextBtnPressed();

  private:
    VehicleLockController* LockAt(int i) const;
    game::VehicleSpecifications* SpecsAt(int i) const;
    int Count() const { return static_cast<int>(Vehicles.size()); }
};

}  // namespace game

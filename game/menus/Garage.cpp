/*
 * Runs the menu garage: it shows one vehicle at a time, sells locked ones for coins and remembers
 * the chosen one. Browsing changes only SelectedVehicle and then calls ShowVehicles, which
 * switches the vehicles and refreshes the lock widgets and labels. Ownership, coins and the chosen
 * index live in the key-value store, and the index is written only by NextBtnPressed. Update eases
 * the rating bars towards the vehicle on show.
 */
#include "game/menus/Garage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kCoinsKey = "TotalCoins";
}

// --- VehicleSpecifications ---

int VehicleSpecifications::TotalPoints() const {
    // Truncation comes after the sum: five ratings of 1.5 make 7.5 and give 7, not 5.
    return static_cast<int>(std::trunc(Speed + Acceleration + Power + Brakes + Nos));
}

void VehicleSpecifications::Awake() { totalPoints = TotalPoints(); }

// --- VehicleLockController ---

std::string VehicleLockController::OwnershipKey() const { return prefix + std::to_string(id); }

void VehicleLockController::Awake() { Unlock(); }
void VehicleLockController::OnEnable() { Unlock(); }

// A stored 1 wins over the price. Without it a positive price locks, and a price of 0 or less
// leaves islocked as it was.
void VehicleLockController::Unlock() {
    if (GetRuntime().Store().GetInt(OwnershipKey(), 0) == 1)
        islocked = false;
    else if (price > 0)
        islocked = true;
}

bool VehicleLockController::Purchase() {
    engine::KeyValueStore& store = GetRuntime().Store();
    const int balance = store.GetInt(kCoinsKey, 0);
    // Checked here too, not only by the screen: a second tap in the same frame, or a dialogue left
    // open from an earlier visit, must not charge again or push the balance below zero.
    if (!islocked || store.GetInt(OwnershipKey(), 0) == 1 || balance < Price()) return false;
    totalCoins = balance - Price();
    store.SetInt(kCoinsKey, totalCoins);
    store.SetInt(OwnershipKey(), 1);
    GetLog().Info("Vehicle Lock Controller " + prefix + std::to_string(id));
    islocked = false;
    return true;
}

// --- VehiclesController ---

VehicleLockController* VehiclesController::LockAt(int i) const {
    // Null stands for a bad index, an empty slot or a vehicle without the component, so callers
    // test the result.
    if (i < 0 || i >= Count() || !Vehicles[i]) return nullptr;
    return Vehicles[i]->GetComponent<VehicleLockController>();
}

// The game:: prefix is needed because the method VehicleSpecifications hides the class of that
// name inside VehiclesController.
game::VehicleSpecifications* VehiclesController::SpecsAt(int i) const {
    if (i < 0 || i >= Count() || !Vehicles[i]) return nullptr;
    return Vehicles[i]->GetComponent<game::VehicleSpecifications>();
}

void VehiclesController::Start() {
    int stored = GetRuntime().Store().GetInt(kSelectedVehicleNumKey, 0);
    // An empty garage lands here as well, since 0 is not below a count of 0; the stored value is
    // not rewritten.
    if (stored < 0 || stored >= Count()) {
        GetLog().Warning("Stored SelectedVehicleNum " + std::to_string(stored) + " is not a garage vehicle; showing 0");
        stored = 0;
    }
    SelectedVehicle = stored;
    ShowVehicles();
}

void VehiclesController::ShowVehicles() {
    if (NextBtn) NextBtn->SetActive(true);
    if (PrevBtn) PrevBtn->SetActive(true);
    for (int k = 0; k < Count(); ++k) {
        if (!Vehicles[k]) continue;
        if (k == SelectedVehicle) {
            VehiclesLockController(k);
            Vehicles[k]->SetActive(true);
            VehicleSpecifications(k);
        } else {
            Vehicles[k]->SetActive(false);
        }
    }
}

void VehiclesController::VehicleSpecifications(int i) {
    game::VehicleSpecifications* specs = SpecsAt(i);
    if (!specs) return;
    if (DriveTrain) DriveTrain->SetText(specs->DriveTerrain);
    if (Name) Name->SetText(specs->Name);
}

void VehiclesController::VehiclesLockController(int i) {
    VehicleLockController* lock = LockAt(i);
    if (!lock) return;
    const bool locked = lock->islocked;
    if (LockIcon) LockIcon->SetActive(locked);
    if (CarMenu) CarMenu->SetActive(!locked);
    if (PurchaseButton) PurchaseButton->SetActive(locked);
    if (locked && VehiclePrice) VehiclePrice->SetText(std::to_string(lock->Price()));
}

void VehiclesController::Update() {
    // Each frame closes a share of the gap: at 0.02 s t is 0.08, so a bar at 0 with rating 50
    // moves to 4. The cap at 1 stops a frame longer than 0.25 s from overshooting.
    const float t = std::min(1.0f, 4.0f * Clock().DeltaTime());
    if (game::VehicleSpecifications* specs = SpecsAt(SelectedVehicle)) {
        const std::pair<engine::Slider*, float> bars[] = {{Speed.Get(), specs->Speed},
                                                          {Brakes.Get(), specs->Brakes},
                                                          {Acceleration.Get(), specs->Acceleration},
                                                          {Power.Get(), specs->Power},
                                                          {Nos.Get(), specs->Nos}};
        for (const auto& [slider, rating] : bars)
            if (slider) slider->SetValueWithoutNotify(slider->Value() + (rating - slider->Value()) * t);
        if (TotalPointsText) TotalPointsText->SetText(std::to_string(specs->totalPoints));
    }
    // These labels follow the stored vehicle, not the one being browsed, and keep their text when
    // the index is invalid.
    if (game::VehicleSpecifications* chosen =
            SpecsAt(GetRuntime().Store().GetInt(kSelectedVehicleNumKey, 0))) {
        if (NameGlobal) NameGlobal->SetText(chosen->Name);
        if (TotalPointsTextGlobal) TotalPointsTextGlobal->SetText(std::to_string(chosen->totalPoints));
    }
}

void VehiclesController::SelectVehicle(int value) {
    if (value < 0 || value >= Count()) return;
    SelectedVehicle = value;
    ShowVehicles();
}

void VehiclesController::NextVehicle() {
    if (Count() == 0) return;
    SelectedVehicle = SelectedVehicle + 1 >= Count() ? 0 : SelectedVehicle + 1;
    ShowVehicles();
}

// Steps back with wrap-around: of 3 vehicles, 0 leads to 2. Without the empty test the index would
// become -1.
void VehiclesController::PreviousVehicle() {
    if (Count() == 0) return;
    SelectedVehicle = SelectedVehicle - 1 < 0 ? Count() - 1 : SelectedVehicle - 1;
    ShowVehicles();
}

void VehiclesController::SelectOrBuy() {
    VehicleLockController* lock = LockAt(SelectedVehicle);
    if (lock && lock->islocked) PurchaseVehicle();
}

void VehiclesController::PurchaseVehicle() {
    VehicleLockController* lock = LockAt(SelectedVehicle);
    if (!lock || !lock->islocked) return;  // owned: nothing to pay
    if (GetRuntime().Store().GetInt(kCoinsKey, 0) < lock->Price()) {
        if (NotEnoughCoinsDialog) NotEnoughCoinsDialog->SetActive(true);
        return;
    }
    lock->Purchase();
    // Only the widgets that depend on the lock change after a purchase; the vehicle is not yet
    // stored as the chosen one.
    VehiclesLockController(SelectedVehicle);
}

void VehiclesController::Ok_NotEnoughCoins() {
    if (NotEnoughCoinsDialog) NotEnoughCoinsDialog->SetActive(false);
}

// Leaving a locked vehicle unbought returns to the stored one, or to 0 if that index is out of
// range; on an owned vehicle nothing happens.
void VehiclesController::CancelBtnPressed() {
    VehicleLockController* lock = LockAt(SelectedVehicle);
    if (!lock || !lock->islocked) return;
    const int stored = GetRuntime().Store().GetInt(kSelectedVehicleNumKey, 0);
    SelectedVehicle = stored >= 0 && stored < Count() ? stored : 0;
    ShowVehicles();
}

game::VehicleSpecifications* VehiclesController::GetSeletedVehicleSpecifications() const {
    return SpecsAt(SelectedVehicle);
}

// Stores the choice only for an unlocked vehicle; a locked one, or one without a lock component,
// leaves the store unchanged.
void VehiclesController::NextBtnPressed() {
    VehicleLockController* lock = LockAt(SelectedVehicle);
    if (lock && !lock->islocked) GetRuntime().Store().SetInt(kSelectedVehicleNumKey, SelectedVehicle);
}

}  // namespace game

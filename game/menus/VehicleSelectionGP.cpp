/*
 * Lets the player pick or buy a vehicle, keeping coins, ownership and the selection in the
 * key-value store so that they outlast a level reload. VehicleSelect remembers the tapped entry
 * and its parent in VS, then stores an owned id or opens one of two dialogues. YES works on that
 * remembered entry: it charges through the entry's lock, then passes the entry to the handler on
 * the parent, which switches vehicles and reloads the level.
 */
#include "game/menus/VehicleSelectionGP.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/menus/Garage.h"
#include "game/play/GameplayController.h"
#include "game/shell/KIROApplication.h"

namespace game {

namespace {
constexpr const char* kCoinsKey = "TotalCoins";
constexpr const char* kLevelScene = "GamePlay";

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// --- LockControllerGP ---

std::string LockControllerGP::OwnershipKey() const { return prefix + std::to_string(id); }

bool LockControllerGP::Owned() const { return GetRuntime().Store().GetInt(OwnershipKey(), 0) == 1; }

void LockControllerGP::OnEnable() {
    engine::KeyValueStore& store = GetRuntime().Store();
    totalCoins = store.GetInt(kCoinsKey, 0);
    // Written before ownership is read below, so a vehicle priced 0 already shows unlocked on its
    // first enable.
    if (price <= 0) store.SetInt(OwnershipKey(), 1);
    if (priceText) priceText->SetText(std::to_string(Price()));
    Unlock(store.GetInt(OwnershipKey(), 0) != 1);
}

void LockControllerGP::Purchased() {
    engine::KeyValueStore& store = GetRuntime().Store();
    // The balance is read from the store again, since totalCoins dates from the last enable or
    // purchase. 500 coins less a price of 300 leaves 200; with only 100 coins the result is held
    // at 0, not -200.
    totalCoins = std::max(0, store.GetInt(kCoinsKey, 0) - Price());
    store.SetInt(kCoinsKey, totalCoins);
    store.SetInt(OwnershipKey(), 1);
    Unlock(false);
}

// The argument is the locked state, so Unlock(false) is the call that hides the lock image and the
// price.
void LockControllerGP::Unlock(bool locked) {
    isLock = locked;
    SetActive(lockImage, locked);
    if (priceText) priceText->GetObject().SetActive(locked);
}

// --- VehicleContentHandlerGP ---

void VehicleContentHandlerGP::Start() { InitContent(); }

void VehicleContentHandlerGP::InitContent() {}
void VehicleContentHandlerGP::RefreshIgnorePurchase() {}

void VehicleContentHandlerGP::VehicleSelect(engine::SceneObject& entry) {
    auto* lock = entry.GetComponent<LockControllerGP>();
    if (!lock || !VS) return;
    VS->SelectedObj = &entry;
    // Handler() looks for the ContentHandler on this parent; an entry without a parent leaves YES
    // with no handler to call after charging.
    engine::Transform* parent = entry.GetTransform().Parent();
    VS->SelectedObjContent = parent ? &parent->GetObject() : nullptr;
    engine::KeyValueStore& store = GetRuntime().Store();
    if (lock->Owned()) {
        store.SetInt(kSelectedVehicleNumKey, lock->id);
        return;
    }
    // A balance equal to the price is enough: 300 coins for a price of 300 opens the purchase
    // dialogue.
    if (store.GetInt(kCoinsKey, 0) < lock->Price())
        SetActive(VS->NotEnoughCoinsDialogue, true);
    else
        SetActive(VS->PurchaseDialogue, true);
}

void VehicleContentHandlerGP::RefreshAfterPurchase(engine::SceneObject& item) {
    auto* lock = item.GetComponent<LockControllerGP>();
    if (!lock) return;
    GetLog().Error("Vehicle is Purchased Nowwwwww");
    GetRuntime().Store().SetInt(kSelectedVehicleNumKey, lock->id);
    if (GPC) {
        const auto& vehicles = GPC->Vehicles;
        for (size_t k = 0; k < vehicles.size(); ++k) {
            if (!vehicles[k]) continue;
            // The id is compared with the list index, so id 2 activates vehicles[2] and
            // deactivates the other filled slots.
            const bool chosen = static_cast<int>(k) == lock->id;
            vehicles[k]->SetActive(chosen);
            if (chosen && VS) SetActive(VS->PurchaseDialogue, false);
        }
    }
    // The level starts again with the vehicle just bought.
    KIROApplication::LoadLevel(GetRuntime(), kLevelScene);
}

// --- VehicleSelectionGP ---

ContentHandler* VehicleSelectionGP::Handler() const {
    return SelectedObjContent ? SelectedObjContent->GetComponent<ContentHandler>() : nullptr;
}

void VehicleSelectionGP::YES() {
    if (!SelectedObj) return;
    auto* lock = SelectedObj->GetComponent<LockControllerGP>();
    if (!lock) return;
    // Checked again here: the dialogue may have stayed open from an earlier tap, or been confirmed
    // twice in one frame, and the balance may have changed since it opened.
    if (lock->Owned()) {
        SetActive(PurchaseDialogue, false);
        return;
    }
    if (GetRuntime().Store().GetInt(kCoinsKey, 0) < lock->Price()) {
        // Closed first, so the two dialogues do not show together.
        SetActive(PurchaseDialogue, false);
        SetActive(NotEnoughCoinsDialogue, true);
        return;
    }
    // The charge and the ownership are stored before the handler runs, because its refresh asks
    // for the level to be loaded again.
    lock->Purchased();
    if (ContentHandler* handler = Handler()) {
        handler->RefreshAfterPurchase(*SelectedObj);
        handler->RefreshIgnorePurchase();
    }
}

void VehicleSelectionGP::selectVehicle(int n) {
    GetRuntime().Store().SetInt(kSelectedCarKey, n);
    KIROApplication::LoadLevel(GetRuntime(), kLevelScene);
}

void VehicleSelectionGP::closeDailogue() {
    SetActive(PurchaseDialogue, false);
    SetActive(NotEnoughCoinsDialogue, false);
}

}  // namespace game

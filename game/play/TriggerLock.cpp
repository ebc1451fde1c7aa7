/*
 * Keeps a gate closed until it is paid for and remembers the purchase in the store. Start opens
 * free or already bought gates. Otherwise the trigger shows the panel, whose button invokes
 * UnlockEvent, and TryUnlock checks the coins, takes the price and calls UnLock. locked_ decides
 * what the panel shows and whether a purchase may run.
 */
#include "game/play/TriggerLock.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/PlayerTag.h"
#include "game/shell/CoinBalance.h"

namespace game {

namespace {
bool IsVehicle(const engine::Collider& c) {
    return ColliderTagged(c, kPlayerTag) || ColliderTagged(c, kPlayerCarTag);
}
}  // namespace

void TriggerLock::Start() {
    if (Name.empty()) GetLog().Warning("TriggerLock on '" + GetObject().Name() + "' has no Name; its purchase is not kept");
    // An empty Name is not looked up, so such a lock never counts as bought.
    const bool bought = !Name.empty() && Store().GetInt(Name, 0) == 1;
    if (price > 0 && !bought) return;
    if (bought) GetLog().Info("Unlocking 1");
    UnLock();
}

void TriggerLock::UnLock() {
    locked_ = false;
    if (!Name.empty()) Store().SetInt(Name, 1);
    // Entries that are unset are skipped.
    for (const engine::Ref<engine::SceneObject>& o : RemoveWhenUnlocked)
        if (o) GetRuntime().Destroy(o.Get());
}

void TriggerLock::OnTriggerEnter(engine::Collider& other) {
    if (IsVehicle(other)) ShowUI();
}

void TriggerLock::OnTriggerExit(engine::Collider& other) {
    if (IsVehicle(other)) HideUI();
}

void TriggerLock::ShowUI() {
    if (NameDisplay) NameDisplay->SetText(Name);
    if (UIParent) UIParent->SetActive(true);
    if (locked_) {
        if (PriceDisplay) PriceDisplay->SetText(std::to_string(price));
        if (LockedUI) LockedUI->SetActive(true);
    } else if (LockedUI) {
        LockedUI->SetActive(false);
    }
    if (UnlockButton) {
        // Cleared first, or a click would also fire the handlers of a lock visited earlier.
        UnlockButton->OnClick().RemoveAllListeners();
        // The handler holds a Ref and tests it, because the shared button may outlast this lock.
        engine::Ref<TriggerLock> self = this;
        UnlockButton->OnClick().AddListener([self] {
            if (self) self->UnlockEvent.Invoke();
        });
    }
}

void TriggerLock::HideUI() {
    if (UIParent) UIParent->SetActive(false);
}

void TriggerLock::TryUnlock() {
    // Stops a second click from charging again.
    if (!locked_) return;
    const int coins = Store().GetInt("TotalCoins", 0);
    // The exact price is enough: 2000 coins buy a 2000 lock and leave 0.
    if (coins < price) {
        if (engine::SceneObject* controller = GetRuntime().FindWithTag("GameController"))
            controller->SendMessage("showLackCoinsDialog", {}, engine::SendMessageOptions::DontRequireReceiver);
        else
            GetLog().Info("Not enough coins for '" + Name + "': " + std::to_string(coins) + " of " +
                          std::to_string(price));
        return;
    }
    AddToStoredBalance(Store(), "TotalCoins", -static_cast<int64_t>(price));
    UnLock();
    // Run after UnLock, so the refreshed panel hides its locked part.
    ShowUI();
}

}  // namespace game

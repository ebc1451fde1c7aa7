#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Text;
}

namespace game {

class GameplayController;
class VehicleSelectionGP;

// A list of entries that can be bought: told when the list opens, after a purchase and when a
// purchase changed nothing the list shows.
class ContentHandler : public engine::Behaviour {
  public:
    virtual void InitContent() = 0;
    // `item` is the entry just bought.
    virtual void RefreshAfterPurchase(engine::SceneObject& item) = 0;
    virtual void RefreshIgnorePurchase() = 0;
};

// One vehicle of the in-level panel: its price, lock and ownership key (`prefix` + `id`, 1 = owned).
class LockControllerGP : public engine::Behaviour {
  public:
    int price = 0;
    engine::Ref<engine::Text> priceText;
    int totalCoins = 0;
    engine::Ref<engine::SceneObject> lockImage;
    bool isLock = true;
    std::string prefix = "Vehicle";
    // The vehicle's index in the level's vehicle list.
    int id = 0;

    // Reads the balance and ownership; a vehicle that costs nothing is marked owned here.
    void OnEnable() override;
    // Charges the price (never below 0) and marks the vehicle owned. The caller checks the balance.
    void Purchased();
    void Unlock(bool locked);
    std::string OwnershipKey() const;
    bool Owned() const;
    int Price() const { return price > 0 ? price : 0; }
};

// The in-level vehicle list: an owned entry becomes the vehicle of the next start, a locked one
// asks to be bought; a purchase restarts the level with the new vehicle.
class VehicleContentHandlerGP : public ContentHandler {
  public:
    engine::Ref<VehicleSelectionGP> VS;
    engine::Ref<GameplayController> GPC;

    void Start() override;
    // Bound to each entry's button with the entry's object.
    void VehicleSelect(engine::SceneObject& entry);
    void InitContent() override;
    void RefreshAfterPurchase(engine::SceneObject& item) override;
    void RefreshIgnorePurchase() override;
};

// The in-level vehicle panel's dialogues and the entry they are about.
class VehicleSelectionGP : public engine::Behaviour {
  public:
    static constexpr const char* kSelectedCarKey = "SelectedCar";
    engine::Ref<engine::SceneObject> PurchaseDialogue;
    engine::Ref<engine::SceneObject> NotEnoughCoinsDialogue;
    engine::Ref<engine::SceneObject> SelectedObj;
    engine::Ref<engine::SceneObject> SelectedObjContent;

    // Confirms the purchase of the remembered entry. Refused, charging nothing, when that entry is
    // owned by now; when the balance no longer covers the price it shows not-enough-coins instead.
    void YES();
    void selectVehicle(int n);
    void closeDailogue();

  private:
    ContentHandler* Handler() const;
};

}  // namespace game

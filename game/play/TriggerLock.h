#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A gate that opens for coins. Bought once, it stays open: the store keeps 1 under its Name.
// Driving into its trigger shows its panel; the shared unlock button then buys this lock.
class TriggerLock : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    // Coins needed; 0 or less opens at the first frame.
    int price = 2000;
    // Destroyed when the lock opens (the gate's bars).
    std::vector<engine::Ref<engine::SceneObject>> RemoveWhenUnlocked;
    // Shown to the player and used as the store key; must not be empty.
    std::string Name;
    engine::Ref<engine::SceneObject> UIParent;
    engine::Ref<engine::SceneObject> LockedUI;
    engine::Ref<engine::Text> NameDisplay;
    engine::Ref<engine::Text> PriceDisplay;
    // Shared by every lock: its click handlers are replaced by this lock's while its panel shows.
    engine::Ref<engine::Button> UnlockButton;
    // This lock's click handlers (normally its TryUnlock).
    engine::Event<> UnlockEvent;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Buys the lock with "TotalCoins", or asks the stunt controller to say there are too few.
    void TryUnlock();
    void UnLock();
    bool isLocked() const { return locked_; }
    void ShowUI();
    void HideUI();
    // Locks are never closed again.
    void Lock() {}

  private:
    bool locked_ = true;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Text;
}

namespace game {

// One level's button on the level selection: its lock and unlock marks, and the mark of the level
// the player has picked.
class LevelSelectionButton : public engine::Behaviour {
  public:
    // Shown while locked.
    engine::Ref<engine::SceneObject> Lock;
    // Shown while unlocked.
    engine::Ref<engine::SceneObject> UnLock;
    engine::Ref<engine::Text> t;
    // Shown while this is the level that Next would start; may be empty.
    engine::Ref<engine::SceneObject> Selected;

    // The button (and a toggle on the same object) stop taking taps; the lock shows.
    void LockButton();
    void UnlockButton();
    void SetSelected(bool selected);
};

}  // namespace game

/*
 * Schedules a delayed failure like GameFail's, but on a trigger entry by the player tag.
 */
#include "game/play/GameFailForPlayer.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/play/FailStuntLevel.h"
#include "game/play/GameController.h"
#include "game/play/PlayerTag.h"

namespace game {

void GameFailForPlayer::OnTriggerEnter(engine::Collider& other) {
    if (!ColliderTagged(other, kPlayerTag)) return;
    // FailStuntLevel tests this again later; testing here puts the warning at the entry and
    // schedules nothing.
    if (!GameController::Instance()) {
        GetLog().Warning("GameFailForPlayer on '" + GetObject().Name() +
                         "': no GameController in this scene; nothing fails");
        return;
    }
    Invoke("GameFailed", [this] { FailStuntLevel(GetLog(), GetObject().Name()); }, kDelay);
}

}  // namespace game

/*
 * Schedules the level's failure after a vehicle hit, once a controller is found and free mode is
 * off.
 */
#include "game/play/GameFail.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "game/play/FailStuntLevel.h"
#include "game/play/GameController.h"
#include "game/play/PlayerTag.h"

namespace game {

void GameFail::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.object || !ObjectTagged(*collision.object, kPlayerCarTag)) return;
    GameController* controller = GameController::Instance();
    if (!controller) {
        GetLog().Warning("GameFail on '" + GetObject().Name() + "': no GameController in this scene; nothing fails");
        return;
    }
    if (controller->isFreeMode) {
        GetLog().Info("Its a Free Mode");
        return;
    }
    // FailStuntLevel looks the controller up again when the delay ends, as the level may have been
    // left by then.
    Invoke("GameFailed", [this] { FailStuntLevel(GetLog(), GetObject().Name()); }, kDelay);
}

}  // namespace game

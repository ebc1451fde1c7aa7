/*
 * Looks the controller up at the time of the call, so a delayed caller reaches the one registered
 * then.
 */
#include "game/play/FailStuntLevel.h"

#include "engine/log/Log.h"
#include "game/play/GameController.h"

namespace game {

void FailStuntLevel(engine::Log& log, const std::string& zone) {
    if (GameController* controller = GameController::Instance())
        controller->GameFailed();
    else
        log.Warning("'" + zone + "': no GameController in this scene; nothing fails");
}

}  // namespace game

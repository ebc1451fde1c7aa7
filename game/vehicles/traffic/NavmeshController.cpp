/*
 * Gives the navigation agent on this object its one destination at the start; without an agent it
 * only logs a warning.
 */
#include "game/vehicles/traffic/NavmeshController.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace game {

void NavmeshController::Start() {
    agent = GetObject().GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        GetLog().Warning("NavmeshController " + GetObject().Name() + " has no NavMeshAgent; it stays put");
        return;
    }
    agent->SetDestination(target);
}

}  // namespace game

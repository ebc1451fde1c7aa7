/*
 * Passes the vehicle's first contact to the level controller as a failure, finding that controller
 * by tag at the moment of the hit.
 */
#include "game/play/DesertCollision.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "game/play/GameController.h"
#include "game/play/PlayerTag.h"

namespace game {

void DesertCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (!flag || !collision.object || !ObjectTagged(*collision.object, kPlayerCarTag)) return;
    engine::SceneObject* holder = GetScene().FindWithTag(GameController::kTag);
    GameController* controller = holder ? holder->GetComponent<GameController>() : nullptr;
    if (!controller) {
        GetLog().Warning("DesertCollision on '" + GetObject().Name() +
                         "': no GameController on an object tagged \"GameController\"; nothing fails");
        return;
    }
    // Cleared only once a controller is found; a hit without one leaves the flag set, so the next
    // hit looks again.
    flag = false;
    GetLog().Info("desert collision");
    controller->GameFailed();
}

}  // namespace game

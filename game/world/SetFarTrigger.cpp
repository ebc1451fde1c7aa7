/*
 * Filters entries by player tag, then goes through the camera list, skipping empty references;
 * leaving the trigger restores nothing.
 */
#include "game/world/SetFarTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/PlayerTags.h"

namespace game {

void SetFarTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayerCollider(other, {"PlayerCar", "Player", "PlayerBody"})) return;
    for (const auto& camera : AllCameras)
        if (camera) camera->SetFarClipPlane(far);
}

}  // namespace game

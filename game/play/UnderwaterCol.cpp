/*
 * Turns the image on at every stay event of a player-tagged collider and off at its exit, so an
 * image hidden elsewhere comes back while the player is still inside.
 */
#include "game/play/UnderwaterCol.h"

#include "engine/core/Scene.h"
#include "game/play/GameplayController.h"
#include "game/play/HazardTags.h"
#include "game/play/PlayerTag.h"

namespace game {

void UnderwaterCol::Start() {
    gpController = GetScene().FindObjectOfType<GameplayController>(true);
}

void UnderwaterCol::OnTriggerStay(engine::Collider& other) {
    if (ColliderTagged(other, kPlayerTag)) ShowIfSet(UnderWaterImage, true);
}

void UnderwaterCol::OnTriggerExit(engine::Collider& other) {
    if (ColliderTagged(other, kPlayerTag)) ShowIfSet(UnderWaterImage, false);
}

}  // namespace game

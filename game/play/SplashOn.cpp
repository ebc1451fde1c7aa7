/*
 * Hides the splash at start and shows it when the player's vehicle enters; leaving does not hide
 * it.
 */
#include "game/play/SplashOn.h"

#include "game/play/HazardTags.h"
#include "game/play/PlayerTag.h"

namespace game {

void SplashOn::Start() {
    ShowIfSet(WaterSplash, false);
}

void SplashOn::OnTriggerEnter(engine::Collider& other) {
    if (ColliderTagged(other, kPlayerTag)) ShowIfSet(WaterSplash, true);
}

}  // namespace game

/*
 * Filters raw contact callbacks into counted hits, each giving a vibration and a report to the
 * gameplay controller when there is one.
 */
#include "game/play/ColDetector.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/platform/PlatformServices.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerTag.h"

namespace game {

namespace {
bool FromPlayer(const engine::Collision& collision) {
    return collision.object && ObjectTagged(*collision.object, kPlayerTag);
}
}  // namespace

void ColDetector::Start() {
    gpController = GetScene().FindObjectOfType<GameplayController>(true);
}

void ColDetector::OnCollisionEnter(const engine::Collision& collision) {
    if (!FromPlayer(collision) || counter != 0) return;
    // Set before the re-arm test, so a resumed contact also blocks further enters until its exit.
    counter = 1;
    // Back on the obstacle before it was ever really clear: the same contact goes on.
    if (clearSince_ >= 0.0 && Clock().TimeAsDouble() - clearSince_ < kReArmSeconds) return;
    GetRuntime().Platform().Vibrate();
    if (gpController) gpController->ColDetection();
}

void ColDetector::OnCollisionExit(const engine::Collision& collision) {
    if (!FromPlayer(collision)) return;
    counter = 0;
    // Each exit restarts the wait: after exits at 10.0 and 10.3, an enter at 10.6 is only 0.3 s
    // clear and costs nothing.
    clearSince_ = Clock().TimeAsDouble();
}

}  // namespace game

/*
 * Holds the lift's animation still from Start until a player collider is reported inside the
 * trigger.
 */
#include "game/world/Lifting.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "game/world/PlayerTags.h"

namespace game {

void Lifting::Start() {
    engine::Animator* animator = Lifter ? Lifter->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        GetLog().Warning("Lifting " + GetObject().Name() + ": the Lifter has no animator");
        return;
    }
    animator->SetEnabled(false);
}

void Lifting::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayerCollider(other, {"Player"}) || !Lifter) return;
    // Runs on every stay report, so the animator is looked up afresh; a Lifter without one is
    // ignored.
    if (auto* animator = Lifter->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace game

/*
 * Switches an animator on at trigger entry and off at exit through Animate, which does nothing
 * when the object or its animator is absent.
 */
#include "game/play/Barrier.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "game/play/PlayerTag.h"

namespace game {

void Barrier::Start() {
    if (Barriers && !Barriers->GetComponent<engine::Animator>())
        GetLog().Warning("Barrier on '" + GetObject().Name() + "': '" + Barriers->Name() + "' has no animator");
    // Off from the start, so the clip waits for the first entry.
    Animate(false);
}

void Barrier::OnTriggerEnter(engine::Collider& other) {
    if (ColliderTagged(other, kPlayerTag)) Animate(true);
}

void Barrier::OnTriggerExit(engine::Collider& other) {
    if (ColliderTagged(other, kPlayerTag)) Animate(false);
}

void Barrier::Animate(bool on) {
    if (!Barriers) return;
    if (auto* animator = Barriers->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

}  // namespace game

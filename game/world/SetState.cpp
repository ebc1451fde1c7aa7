/*
 * Chains two scheduled calls: the second is made only when the first runs, so Duration counts from
 * the set, and each reads `value` when it fires.
 */
#include "game/world/SetState.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace game {

void SetState::Start() {
    if (!Anim) {
        GetLog().Warning("SetState " + GetObject().Name() + " has no animator to set");
        return;
    }
    Invoke("SetState", [this] {
        Set(value);
        if (Duration >= 0.0f) Invoke("ResetState", [this] { Set(!value); }, Duration);
    }, Delay);
}

void SetState::Set(bool state) {
    if (Anim) Anim->SetBool(boolStateName, state);
}

}  // namespace game

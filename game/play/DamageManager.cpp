/*
 * Adds damage to a score and redraws the meter from the result. Score and manager reference sit in
 * the runtime's process state, so the static accessors can read or set the score with no manager
 * in the scene. Awake registers the component that Instance hands out.
 */
#include "game/play/DamageManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace game {

DamageManagerState& DamageManager::State(engine::Runtime& runtime) {
    return runtime.Process<DamageManagerState>();
}

float DamageManager::damageScore() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? State(*rt).damageScore : 0.0f;
}

void DamageManager::SetDamageScore(float score) {
    if (engine::Runtime* rt = engine::Runtime::Current()) State(*rt).damageScore = score;
}

DamageManager* DamageManager::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? State(*rt).Instance.Get() : nullptr;
}

void DamageManager::Awake() {
    // Replaces the registered manager but leaves the score as it was.
    State(GetRuntime()).Instance = this;
}

void DamageManager::increaseDamageScore(float amount) {
    DamageManagerState& state = State(GetRuntime());
    int total = totalHealthValue;
    if (total <= 0) {
        GetLog().Warning("DamageManager on '" + GetObject().Name() + "' has a total health of " +
                         std::to_string(total) + "; counting against 100");
        total = 100;
    }
    state.damageScore += amount;
    // With a total of 100, a score of 90 plus 20 gives 1.1, held at 1, so the stored score stops
    // at 100.
    const float f = std::clamp(state.damageScore / static_cast<float>(total), 0.0f, 1.0f);
    state.damageScore = f * 100.0f;
    if (!innerHealthImage) return;
    engine::Vector3 scale = innerHealthImage->GetTransform().LocalScale();
    scale.x = f;
    innerHealthImage->GetTransform().SetLocalScale(scale);
    // The cast drops the fraction, so 45.6 shows as "45%".
    if (healthPercentage) healthPercentage->SetText(std::to_string(static_cast<int>(f * 100.0f)) + "%");
}

}  // namespace game

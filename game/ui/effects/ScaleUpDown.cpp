/*
 * Drives a uniform scale pulse from the game clock, and lends that pulse to a list of objects for
 * as long as the behaviour that owns the list lives.
 */
#include "game/ui/effects/ScaleUpDown.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace game {

void ScaleUpDown::Update() {
    scalingTime = Clock().Time() * scalingSpeed;
    // A zero or negative length never reaches PingPong and holds the scale at targetScale. With
    // the default fields, 15 s of game time gives scalingTime 1.5, p 0.05 and a scale of 1.05.
    const float p = length > 0.0f ? engine::Mathf::PingPong(scalingTime, length) : 0.0f;
    const float s = targetScale + p;
    GetTransform().SetLocalScale(engine::Vector3(s, s, s));
}

void ObjectScaleAnimation::Start() {
    OriginalScales.clear();
    for (const auto& o : Objects) {
        // An empty reference still gets an entry, so that index i means the same object in both
        // lists when OnDestroy restores them.
        OriginalScales.push_back(o ? o->GetTransform().LocalScale() : engine::Vector3::One());
        if (o) o->AddComponent<ScaleUpDown>();
    }
}

void ObjectScaleAnimation::OnDestroy() {
    // Bounded by both sizes, because Objects is public and may have changed length since the
    // scales were taken.
    for (size_t i = 0; i < Objects.size() && i < OriginalScales.size(); ++i) {
        engine::SceneObject* o = Objects[i].Get();
        if (!o) continue;
        if (auto* pulse = o->GetComponent<ScaleUpDown>()) GetRuntime().Destroy(pulse);
        o->GetTransform().SetLocalScale(OriginalScales[i]);
    }
}

}  // namespace game

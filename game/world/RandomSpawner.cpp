/*
 * Scatters the prefab's copies in one go at Start, drawing position, rotation and scale from the
 * runtime's shared random source.
 */
#include "game/world/RandomSpawner.h"

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {

engine::Vector3 InsideUnitSphere(engine::GameRandom& random) {
    // Draws from the enclosing cube and rejects points outside the sphere, which keeps the spread
    // even; about two tries are needed on average.
    for (;;) {
        const engine::Vector3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace

void RandomSpawner::Start() {
    if (!m_Prefab) {
        GetLog().Warning("RandomSpawner " + GetObject().Name() + " has no prefab to spawn");
        return;
    }
    engine::GameRandom& random = GetObject().GetRuntime().Process<engine::GameRandom>();
    for (int i = 0; i < m_Numbers; ++i) {
        const engine::Vector3 at = InsideUnitSphere(random) * m_Radius;
        const engine::Quaternion turn = engine::Quaternion::Euler(InsideUnitSphere(random) * 360.0f);
        engine::SceneObject* copy = GetScene().Instantiate(m_Prefab, at, turn);
        const float s = random.Range(m_MinScale, m_MaxScale);
        copy->GetTransform().SetLocalScale({s, s, s});
        // Reads the scale back, so it must follow SetLocalScale: a scale of 1 gives a mass of
        // about 1.73.
        if (auto* body = copy->GetComponent<engine::Rigidbody>()) body->SetMass(copy->GetTransform().LocalScale().Magnitude());
    }
}

}  // namespace game

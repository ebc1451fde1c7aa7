/*
 * Collects the colliders around the pivot each physics step and adds a force to their bodies along
 * the line to the pivot. The numeric value of ForceType gives the direction, so its enumerators
 * must keep their signs.
 */
#include "game/world/Force.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

const char* ForceTypeName(ForceType type) {
    switch (type) {
        case ForceType::Repulsion: return "Repulsion";
        case ForceType::None: return "None";
        case ForceType::Attraction: return "Attraction";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "None";
}

void Force::FixedUpdate() {
    if (!m_Pivot || m_Type == ForceType::None) return;
    const engine::Vector3 pivot = m_Pivot->GetTransform().Position();
    engine::Physics& physics = GetObject().GetRuntime().Process<engine::Physics>();
    for (engine::Collider* collider : physics.OverlapSphere(pivot, m_Radius, m_Layers)) {
        engine::Rigidbody* body = collider->AttachedRigidbody();
        // The mass is a divisor below, so it must be above zero; the negated comparison turns away
        // NaN as well.
        if (!body || !(body->Mass() > 0.0f)) continue;
        const engine::Vector3 d = pivot - body->GetObject().GetTransform().Position();
        const float distance = d.Magnitude();
        // Inside the stop radius, and on the pivot where there is no direction to push in.
        if (distance < m_StopRadius || distance <= 0.0f) continue;
        // The first factor is the unit direction to the pivot. With m_Force 10, distance 2 and
        // mass 5 the strength is 10 / 2 / 5 = 1, toward the pivot for Attraction (+1) and away
        // from it for Repulsion (-1).
        body->AddForce(d * (1.0f / distance) * (m_Force / distance / body->Mass() * static_cast<float>(static_cast<int>(m_Type))));
    }
}

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// Every layer bit set: the default mask of queries.
inline constexpr int kAllLayers = ~0;
inline constexpr int kLayerCount = 32;

enum class ForceMode {
    Force,           // continuous, uses the mass (N)
    Acceleration,    // continuous, ignores the mass (m/s^2)
    Impulse,         // instant, uses the mass (N s)
    VelocityChange,  // instant, ignores the mass (m/s)
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Degrees of freedom a rigid body may not use, along or about the world axes. Combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// How two materials' values mix; of two different modes the later one in this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface of a collider. The solver has one friction coefficient per contact: dynamicFriction.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    // The body the collider moves with; empty for a static collider.
    Ref<Rigidbody> rigidbody;
    // The collider's object.
    Ref<SceneObject> object;
};

}  // namespace engine

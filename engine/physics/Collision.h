#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

// One touching point, seen from the receiving side: the normal points from the other collider
// toward this one; separation is negative while they overlap.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What OnCollisionEnter/Stay/Exit receive, seen from the receiving side. Exit carries no contacts.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body; empty when it is static
    Ref<SceneObject> object;   // the other collider's object
    std::vector<ContactPoint> contacts;
    // Velocity of the other body minus this one's, from before the step (the closing speed on Enter).
    Vector3 relativeVelocity;
    // Total impulse the solver applied to this side in the step.
    Vector3 impulse;
    // The other collider is a WheelCollider touching ground it stands on.
    bool otherIsWheel = false;
};

}  // namespace engine

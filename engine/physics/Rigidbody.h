#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btCompoundShape;
class btRigidBody;
class btTransform;

namespace engine {

class Collider;
class PhysicsWorld;
class WheelCollider;

// A simulated body. Its colliders are those below it in the hierarchy (up to the next body); their
// volumes spread the mass, which gives the centre of mass and the inertia unless set. Before each
// step a transform that was moved since the last step teleports the body (velocity kept); after
// the step a dynamic body writes its pose back to the transform.
class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    // Must be positive; anything else is logged and ignored.
    void SetMass(float mass);
    // Linear damping: velocity *= 1 / (1 + drag * dt) every step.
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool IsKinematic() const { return kinematic_; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    // Rad/s; faster spin is clamped before each step.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float limit);
    // In the object's local space. Setting it fixes it; ResetCenterOfMass goes back to the colliders'.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Principal moments (kg m^2) in the object's frame.
    Vector3 InertiaTensor() const;

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Rad/s about the world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    // Pose of the body (the object's world pose); setting it teleports body and transform at once.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // For kinematic bodies: moves there in the next step, pushing what is in the way. A dynamic body
    // is placed there directly.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // The enabled, registered body a collider on `object` moves with; nullptr when none.
    static Rigidbody* FindFor(const SceneObject& object);

    // Engine-internal.
    btRigidBody* Bullet() const { return body_.get(); }
    PhysicsWorld* World() const { return world_; }
    int FilterLayer() const { return filterLayer_; }
    bool Simulated() const;
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ShapesChanged();
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    const std::vector<WheelCollider*>& Wheels() const { return wheels_; }
    // World pose of the object frame as of the last sync.
    btTransform ObjectPose() const;
    Vector3 PreStepVelocity() const { return preStepVelocity_; }
    void PreStep(float dt);
    void PostStep();
    // Leaves the world and joins the one of the scene its object is in now (no callbacks).
    void Relocate();
    // Leaves the world without callbacks, colliders and all; the world is going.
    void DetachFromWorld();

  private:
    void RebuildCompound();
    void ApplyMassProperties();
    void ApplyDamping(float dt);
    void Teleport(const Vector3& position, const Quaternion& rotation);
    void PlaceAttachedObjects();
    void Register();
    void Unregister(bool notify);
    void ReattachColliders(const std::vector<Ref<Collider>>& colliders);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMassSetting_;

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_;
    std::vector<WheelCollider*> wheels_;
    bool unregistering_ = false;
    Vector3 centerOfMass_;  // of the compound, in the object frame at the built scale
    Vector3 inertia_ = Vector3::One();
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    int filterLayer_ = 0;
    float dampingDt_ = -1.0f;
    bool hasMoveTarget_ = false;
    bool movedByTarget_ = false;
    Vector3 targetPosition_;
    Quaternion targetRotation_;
    Vector3 preStepVelocity_;
};

}  // namespace engine

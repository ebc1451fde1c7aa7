#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btMatrix3x3;
class btRigidBody;
class btTransform;
class btTypedConstraint;
struct btJointFeedback;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the joints: ties the Rigidbody on this object to connectedBody (none: the world). The
// joint is built at the next step once both bodies are simulated, with the anchor where the bodies
// are then. When the force (N) or torque (N m) it applies in one step exceeds breakForce or
// breakTorque it breaks: OnJointBreak(force) goes to the object's receivers and the joint is
// destroyed.
class Joint : public Behaviour {
  public:
    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    float BreakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float BreakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }
    // The solver has no per-joint mass scaling: values other than 1 are kept but logged as ignored.
    float MassScale() const { return massScale_; }
    void SetMassScale(float scale);
    float ConnectedMassScale() const { return connectedMassScale_; }
    void SetConnectedMassScale(float scale);
    // Whether the two bodies still collide with each other.
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    // Pivot in this object's local space.
    const Vector3& Anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    // Main axis in this object's local space.
    const Vector3& Axis() const { return axis_; }
    void SetAxis(const Vector3& axis);
    // Pivot in the connected body's local space (world space without one); worked out at build
    // time while AutoConfigureConnectedAnchor is on.
    const Vector3& ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Force and torque the joint applied to this body in the last step.
    Vector3 CurrentForce() const;
    Vector3 CurrentTorque() const;

    void OnEnable() override;
    void OnDisable() override;

    // Engine-internal.
    bool Built() const { return constraint_ != nullptr; }
    bool Broken() const { return broken_; }
    bool Involves(const Rigidbody& body) const { return bodyA_ == &body || bodyB_ == &body; }
    void Attach();
    void DetachFromWorld();
    void TryBuild(PhysicsWorld& world);
    void Teardown();
    // Before the step: motors and the like.
    virtual void PreStep(float) {}
    // After the step: true (and the joint taken out of the world) when it broke.
    bool CheckBreak(float& force);

  protected:
    // Frames: the joint frame in each body's centre-of-mass frame.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) = 0;
    // Orientation of the joint frame in this object's space (the axis conventions of each joint).
    virtual btMatrix3x3 FrameBasis() const;
    // Turns the Bullet frame A after frame B was derived from it (asymmetric limits).
    virtual btMatrix3x3 FrameAOffset() const;
    // Settings changed: rebuilt at the next step, with the connected frame worked out afresh.
    void Rebuild();
    btTypedConstraint* Constraint() const { return constraint_.get(); }
    // Basis whose column `primary` is `axis` and whose next column lies along `secondary`.
    static btMatrix3x3 BasisFromAxes(const Vector3& axis, const Vector3& secondary, int primary);

  private:
    void WarnMassScale();

    Ref<Rigidbody> connectedBody_;
    bool connected_ = false;  // a connected body was set (and may since have gone)
    float breakForce_ = Mathf::Infinity;
    float breakTorque_ = Mathf::Infinity;
    float massScale_ = 1.0f;
    float connectedMassScale_ = 1.0f;
    bool enableCollision_ = false;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::Right();
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    std::unique_ptr<btJointFeedback> feedback_;
    Rigidbody* bodyA_ = nullptr;
    Rigidbody* bodyB_ = nullptr;
    bool broken_ = false;
    // Joint frame in the connected body's object frame (world without one), kept across rebuilds
    // so the rest pose does not drift when a body's mass frame changes.
    bool haveConnectedFrame_ = false;
    Vector3 connectedFramePosition_;
    Quaternion connectedFrameRotation_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/JointTypes.h"
#include "engine/physics/WheelTypes.h"

namespace engine {

class PhysicsWorld;

// A wheel on a child object of a Rigidbody. Each fixed step (before the solver) it casts a ray
// along the body's down from its centre, springs the body up from where the tyre touches and
// pushes it along the ground with tyre forces from the friction curves, all at the contact point
// (raised by forceAppPointDistance). It never collides as a body; it does enter triggers, and
// touching ground is reported as a collision pair (wheel, ground).
// Slow tyres use static friction: a velocity-cancelling force capped by the grip, held to an
// anchor on the ground, so a car at rest stays put; with brake torque the wheel locks and holds.
// Sizes are world units (not scaled).
class WheelCollider : public Collider {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Of the wheel itself (its spin inertia), kg.
    float WheelMass() const { return wheelMass_; }
    void SetWheelMass(float mass);
    // Travel of the suspension below the wheel's centre, metres.
    float SuspensionDistance() const { return suspensionDistance_; }
    void SetSuspensionDistance(float distance);
    const JointSpring& SuspensionSpring() const { return suspensionSpring_; }
    void SetSuspensionSpring(const JointSpring& spring);
    float ForceAppPointDistance() const { return forceAppPointDistance_; }
    void SetForceAppPointDistance(float distance) { forceAppPointDistance_ = distance; }
    const WheelFrictionCurve& ForwardFriction() const { return forwardFriction_; }
    void SetForwardFriction(const WheelFrictionCurve& curve) { forwardFriction_ = curve; }
    const WheelFrictionCurve& SidewaysFriction() const { return sidewaysFriction_; }
    void SetSidewaysFriction(const WheelFrictionCurve& curve) { sidewaysFriction_ = curve; }
    // Spin damping torque per rad/s.
    float WheelDampingRate() const { return wheelDampingRate_; }
    void SetWheelDampingRate(float rate) { wheelDampingRate_ = rate < 0.0f ? 0.0f : rate; }

    // N m; positive drives forward.
    float MotorTorque() const { return motorTorque_; }
    void SetMotorTorque(float torque) { motorTorque_ = torque; }
    // N m, never negative.
    float BrakeTorque() const { return brakeTorque_; }
    void SetBrakeTorque(float torque) { brakeTorque_ = torque < 0.0f ? 0.0f : torque; }
    // Degrees about the wheel's up; positive turns right.
    float SteerAngle() const { return steerAngle_; }
    void SetSteerAngle(float degrees) { steerAngle_ = degrees; }

    float Rpm() const;
    bool IsGrounded() const { return grounded_; }
    // Share of the body's mass this wheel carries (from the wheel layout and centre of mass).
    float SprungMass() const { return sprungMass_; }
    // World pose of the wheel: its centre after suspension travel; rotation with steer and spin.
    // On a body it follows the body's pose and the wheel's mount as of the last step.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // False (hit untouched) when not grounded.
    bool GetGroundHit(WheelHit& hit) const;

    bool IsWheel() const override { return true; }
    float Volume() const override { return 0.0f; }

    // Engine-internal: one fixed step of every wheel of `body`, before the solver.
    static void SimulateBody(Rigidbody& body, PhysicsWorld& world, float dt);
    // The ground collider under the wheel in the last step; nullptr in the air.
    Collider* GroundCollider() const;

  protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) override;

  private:
    Vector3 MountPoint() const;
    Vector3 BodyUp() const;
    void CastSuspension(PhysicsWorld& world, const std::vector<const btCollisionObject*>& candidates,
                        const Vector3& mount, const Vector3& up);
    // The steer and spin turn about the mount, recomputed only when either angle changed.
    const Quaternion& SteerAndSpin() const;
    void ApplyForces(Rigidbody& body, const Vector3& up, int groundedWheels, float dt);
    void SpinFree(float dt);

    float radius_ = 0.5f;
    float wheelMass_ = 20.0f;
    float suspensionDistance_ = 0.3f;
    JointSpring suspensionSpring_{35000.0f, 4500.0f, 0.5f};
    float forceAppPointDistance_ = 0.0f;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float wheelDampingRate_ = 0.25f;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;

    // State of the last step.
    float angularVelocity_ = 0.0f;  // rad/s about the axle
    float spinAngle_ = 0.0f;        // degrees
    float compression_ = 0.0f;      // metres up from full extension
    bool grounded_ = false;
    bool bottomedOut_ = false;
    float sprungMass_ = 0.0f;
    WheelHit hit_;
    Ref<Collider> ground_;
    // Static-friction anchor: a point on the ground, in the ground body's frame when it has one.
    bool anchored_ = false;
    Ref<Collider> anchorGround_;
    Vector3 anchorLocal_;
    mutable float turnedSteer_ = 0.0f;
    mutable float turnedSpin_ = 0.0f;
    mutable Quaternion turn_;
};

}  // namespace engine

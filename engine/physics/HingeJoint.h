#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointTypes.h"

namespace engine {

// Rotation about Axis() through Anchor() only. Angle() grows as this body turns about the axis
// the way a positive AngleAxis does, relative to the connected body.
class HingeJoint : public Joint {
  public:
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    const JointLimits& Limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use) { useMotor_ = use; }
    const JointMotor& Motor() const { return motor_; }
    void SetMotor(const JointMotor& motor) { motor_ = motor; }

    // Degrees from the pose the joint was built in.
    float Angle() const;
    // Degrees per second.
    float Velocity() const;

    void PreStep(float dt) override;

  protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) override;
    btMatrix3x3 FrameBasis() const override;

  private:
    void ApplyLimits();
    bool useLimits_ = false;
    JointLimits limits_;
    bool useMotor_ = false;
    JointMotor motor_;
};

}  // namespace engine

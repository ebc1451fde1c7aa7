#pragma once

#include "engine/physics/Joint.h"

namespace engine {

// A ball joint with limits, for limbs: twist about Axis() between the low and high twist limits,
// and swing within swing1 (about SwingAxis()) and swing2 (about the axis perpendicular to both).
// Degrees.
class CharacterJoint : public Joint {
  public:
    const Vector3& SwingAxis() const { return swingAxis_; }
    void SetSwingAxis(const Vector3& axis);
    float LowTwistLimit() const { return lowTwist_; }
    float HighTwistLimit() const { return highTwist_; }
    // low must not exceed high; a reversed pair is logged and swapped.
    void SetTwistLimits(float low, float high);
    float Swing1Limit() const { return swing1_; }
    float Swing2Limit() const { return swing2_; }
    void SetSwingLimits(float swing1, float swing2);

  protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) override;
    btMatrix3x3 FrameBasis() const override;
    btMatrix3x3 FrameAOffset() const override;

  private:
    Vector3 swingAxis_ = Vector3::Up();
    float lowTwist_ = -20.0f;
    float highTwist_ = 70.0f;
    float swing1_ = 40.0f;
    float swing2_ = 40.0f;
};

}  // namespace engine

#include "engine/physics/HingeJoint.h"

#include <cmath>

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"

namespace engine {

namespace {
// Bullet measures the hinge in our sense; kept as a constant so limits and readings agree.
constexpr float kAngleSign = 1.0f;
}  // namespace

void HingeJoint::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimits();
}

void HingeJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    ApplyLimits();
}

void HingeJoint::ApplyLimits() {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    if (!hinge) return;
    if (useLimits_) {
        float lo = limits_.min * Mathf::Deg2Rad * kAngleSign, hi = limits_.max * Mathf::Deg2Rad * kAngleSign;
        hinge->setLimit(std::min(lo, hi), std::max(lo, hi));
    } else {
        // Bullet's "no limit": a lower bound above the upper one.
        hinge->setLimit(1.0f, -1.0f);
    }
}

btMatrix3x3 HingeJoint::FrameBasis() const {
    return BasisFromAxes(Axis(), Vector3::Up(), 2);
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) {
    auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    if (useLimits_) {
        float lo = limits_.min * Mathf::Deg2Rad * kAngleSign, hi = limits_.max * Mathf::Deg2Rad * kAngleSign;
        hinge->setLimit(std::min(lo, hi), std::max(lo, hi));
    }
    return hinge;
}

float HingeJoint::Angle() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    return hinge ? static_cast<float>(hinge->getHingeAngle()) * Mathf::Rad2Deg * kAngleSign : 0.0f;
}

float HingeJoint::Velocity() const {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    if (!hinge) return 0.0f;
    const btRigidBody& a = hinge->getRigidBodyA();
    const btRigidBody& b = hinge->getRigidBodyB();
    btVector3 axis = a.getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    return static_cast<float>((a.getAngularVelocity() - b.getAngularVelocity()).dot(axis)) * Mathf::Rad2Deg;
}

void HingeJoint::PreStep(float dt) {
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    if (!hinge) return;
    if (!useMotor_) {
        hinge->enableMotor(false);
        return;
    }
    float target = motor_.targetVelocity * Mathf::Deg2Rad;
    bool drive = true;
    if (motor_.freeSpin) {
        // Free spin: the motor pushes up to its speed but lets a faster hinge run on.
        float now = Velocity() * Mathf::Deg2Rad;
        drive = !(now * target > 0.0f && std::fabs(now) >= std::fabs(target));
    }
    // Bullet's motor speed is A relative to B along the axis, the same sense as Velocity().
    hinge->enableAngularMotor(drive, target, std::max(0.0f, motor_.force) * dt);
    if (drive) const_cast<btRigidBody&>(hinge->getRigidBodyA()).activate();
}

}  // namespace engine

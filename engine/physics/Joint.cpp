/*
 * Manages the life of one Bullet constraint between this object's Rigidbody and another body or
 * the world. Attach() only registers the joint with its PhysicsWorld; the constraint appears when
 * TryBuild() finds the bodies simulated there. Setters that change the geometry drop the
 * constraint through Rebuild(), so a later TryBuild() makes it again from the new settings.
 * CheckBreak() compares the solver's feedback with the limits and takes an overloaded joint down
 * for good.
 */
#include "engine/physics/Joint.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() : feedback_(std::make_unique<btJointFeedback>()) {
    // Between a first build and the step after it, CurrentForce() and CurrentTorque() read these
    // values, so they must start at zero.
    feedback_->m_appliedForceBodyA.setZero();
    feedback_->m_appliedTorqueBodyA.setZero();
    feedback_->m_appliedForceBodyB.setZero();
    feedback_->m_appliedTorqueBodyB.setZero();
}

Joint::~Joint() {
    DetachFromWorld();
}

Rigidbody* Joint::ConnectedBody() const {
    return connectedBody_.Get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    connected_ = body != nullptr;
    Rebuild();
}

void Joint::SetMassScale(float scale) {
    massScale_ = scale;
    WarnMassScale();
}

void Joint::SetConnectedMassScale(float scale) {
    connectedMassScale_ = scale;
    WarnMassScale();
}

void Joint::WarnMassScale() {
    if (massScale_ != 1.0f || connectedMassScale_ != 1.0f)
        GetRuntime().Process<Physics>().WarnOnce(
            "Joint on '" + GetObject().Name() +
            "': mass scales other than 1 are not supported and are ignored");
}

void Joint::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    // Bullet takes this flag only when the constraint is added, so a built joint has to be added
    // again. Teardown() rather than Rebuild() keeps the connected frame and with it the rest pose.
    if (Built()) Teardown();
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Rebuild();
}

void Joint::SetAxis(const Vector3& axis) {
    if (axis.SqrMagnitude() == 0.0f) {
        GetRuntime().GetLog().Error("Joint axis must not be zero on '" + GetObject().Name() + "'");
        return;
    }
    axis_ = axis;
    Rebuild();
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    // While auto-configuring, the value is only stored; the next build that works out the
    // connected frame overwrites it.
    if (!autoConfigure_) Rebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Rebuild();
}

Vector3 Joint::CurrentForce() const {
    return Built() ? FromBullet(feedback_->m_appliedForceBodyA) : Vector3::Zero();
}

Vector3 Joint::CurrentTorque() const {
    return Built() ? FromBullet(feedback_->m_appliedTorqueBodyA) : Vector3::Zero();
}

void Joint::OnEnable() {
    Attach();
}

void Joint::OnDisable() {
    DetachFromWorld();
}

void Joint::Attach() {
    if (world_ || broken_) return;
    world_ = &GetRuntime().Process<Physics>().WorldFor(GetObject().GetScene());
    world_->AddJoint(*this);
}

void Joint::DetachFromWorld() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // Out of Bullet while world_ still names it: a constraint freed behind the solver's back stays in
    // its list (a joint removed from a body that keeps another joint hung the next step).
    Teardown();
    world_ = nullptr;
    world->RemoveJoint(*this);
}

void Joint::Rebuild() {
    // Forgetting the frame makes the next build take it from the poses the bodies have then, which
    // Teardown() alone would not do.
    haveConnectedFrame_ = false;
    Teardown();
}

btMatrix3x3 Joint::FrameBasis() const {
    return BasisFromAxes(axis_, Vector3::Up(), 0);
}

btMatrix3x3 Joint::FrameAOffset() const {
    return btMatrix3x3::getIdentity();
}

btMatrix3x3 Joint::BasisFromAxes(const Vector3& axis, const Vector3& secondary, int primary) {
    btVector3 a = ToBullet(axis).normalized();
    btVector3 s = ToBullet(secondary);
    // Removes the part of secondary along the axis, leaving s perpendicular. If the two are
    // parallel nothing usable is left, as with (0,1,0) for both, and btPlaneSpace1 picks some
    // perpendicular instead.
    s -= a * s.dot(a);
    if (s.length2() < 1e-8) {
        btVector3 q;
        btPlaneSpace1(a, s, q);
    }
    s.normalize();
    btVector3 t = a.cross(s);
    // Columns (primary, next, last) in cyclic order keep the basis right-handed.
    btVector3 cols[3];
    cols[primary] = a;
    cols[(primary + 1) % 3] = s;
    cols[(primary + 2) % 3] = t;
    return btMatrix3x3(cols[0].x(), cols[1].x(), cols[2].x(), cols[0].y(), cols[1].y(), cols[2].y(),
                       cols[0].z(), cols[1].z(), cols[2].z());
}

void Joint::TryBuild(PhysicsWorld& world) {
    if (Built() || broken_) return;
    Rigidbody* a = GetObject().GetComponent<Rigidbody>();
    // A body not yet in this world just means waiting for a later call; only a missing one is
    // worth a warning.
    if (!a || a->World() != &world) {
        if (!a)
            GetRuntime().Process<Physics>().WarnOnce("Joint on '" + GetObject().Name() +
                                                     "' needs a Rigidbody on the same object");
        return;
    }
    Rigidbody* b = connectedBody_.Get();
    if (b && b->World() != &world) return;  // waits until the connected body is simulated here
    if (b == a) {
        GetRuntime().Process<Physics>().WarnOnce("Joint on '" + GetObject().Name() +
                                                 "' is connected to its own body");
        return;
    }

    // Joint frame in A's object frame, then in the world.
    Vector3 scaleA = GetTransform().LossyScale();
    btTransform local(FrameBasis(), ToBullet(Vector3::Scale(anchor_, scaleA)));
    btTransform objectA = a->ObjectPose();
    btTransform objectB = b ? b->ObjectPose() : btTransform::getIdentity();
    if (!haveConnectedFrame_) {
        btTransform connected;
        if (autoConfigure_) {
            // Chosen so that objectB * connected equals objectA * local: both frames coincide at
            // build and the joint starts without strain.
            connected = objectB.inverse() * (objectA * local);
        } else {
            Vector3 scaleB = b ? b->GetTransform().LossyScale() : Vector3::One();
            btTransform world = objectA * local;
            // The orientation still matches A's frame as it is now, but the position is the given
            // anchor, so the solver pulls the two pivots together if they differ. The transpose
            // inverts the rotation.
            btMatrix3x3 basis = objectB.getBasis().transpose() * world.getBasis();
            connected = btTransform(basis, ToBullet(Vector3::Scale(connectedAnchor_, scaleB)));
        }
        connectedFramePosition_ = FromBullet(connected.getOrigin());
        connectedFrameRotation_ = FromBullet(connected.getRotation());
        haveConnectedFrame_ = true;
        Vector3 origin = connectedFramePosition_;
        if (autoConfigure_) {
            Vector3 scaleB = b ? b->GetTransform().LossyScale() : Vector3::One();
            // Undoes the scale so the anchor reads in local units: 3 at scale 2 gives 1.5. An axis
            // scaled to zero keeps its value, avoiding a division by zero.
            auto div = [](float x, float s) { return s == 0.0f ? x : x / s; };
            connectedAnchor_ = {div(origin.x, scaleB.x), div(origin.y, scaleB.y), div(origin.z, scaleB.z)};
        }
    }
    btTransform connectedFrame = ToBullet(connectedFramePosition_, connectedFrameRotation_);
    // Bullet wants the frames relative to each body's centre of mass.
    btTransform comA = objectA.inverse() * a->Bullet()->getCenterOfMassTransform();
    // With the centre of mass 1 above the object's origin, no rotation between them and the anchor
    // at that origin, frameA lies at -1 in y.
    btTransform frameA = comA.inverse() * local;
    frameA.setBasis(frameA.getBasis() * FrameAOffset());
    btRigidBody& rbB = b ? *b->Bullet() : btTypedConstraint::getFixedBody();
    btTransform frameB =
        b ? (objectB.inverse() * b->Bullet()->getCenterOfMassTransform()).inverse() * connectedFrame
          : connectedFrame;
    constraint_ = CreateConstraint(*a->Bullet(), rbB, frameA, frameB);
    if (!constraint_) return;
    constraint_->setJointFeedback(feedback_.get());
    constraint_->enableFeedback(true);
    // The second argument disables collision between the linked bodies, hence the negation.
    world.Bullet().addConstraint(constraint_.get(), !enableCollision_);
    bodyA_ = a;
    bodyB_ = b;
    // Bullet does not solve sleeping bodies, so the new constraint would have no effect until
    // something woke them.
    a->WakeUp();
    if (b) b->WakeUp();
}

void Joint::Teardown() {
    if (!constraint_) return;
    if (world_) world_->Bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    bodyA_ = nullptr;
    bodyB_ = nullptr;
}

bool Joint::CheckBreak(float& force) {
    if (!Built()) return false;
    force = static_cast<float>(feedback_->m_appliedForceBodyA.length());
    float torque = static_cast<float>(feedback_->m_appliedTorqueBodyA.length());
    // Exactly at the limit the joint holds: with breakForce 100, a force of 100 holds and 100.5
    // breaks. The default infinite limits are never exceeded.
    if (!(force > breakForce_) && !(torque > breakTorque_)) return false;
    Teardown();
    // Stops TryBuild() and Attach() from bringing the joint back.
    broken_ = true;
    return true;
}

}  // namespace engine

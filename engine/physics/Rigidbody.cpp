/*
 * Wraps one Bullet rigid body whose shape is a compound of the solid colliders attached to it, and
 * keeps its pose in step with the Transform. Register fills the compound and joins the scene's
 * PhysicsWorld; Unregister detaches the colliders and leaves it. Bullet's origin for the body is
 * the centre of mass, so poses are shifted by centerOfMass_ on the way in and back on the way out.
 * Around a simulation step, PreStep takes in Transform edits and move targets, and PostStep writes
 * the result back. syncedPosition_ and syncedRotation_ hold the last pose both sides agreed on.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Unity's sleep threshold (0.005 of kinetic energy per kg) is about 0.1 m/s.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Bullet damps with v *= (1 - d)^dt; this d gives the reference engine's v *= 1 / (1 + drag * dt).
btScalar BulletDamping(float drag, float dt) {
    // The negated test also sends NaN to zero damping, which a plain drag <= 0 test would let
    // through.
    if (!(drag > 0.0f)) return 0;
    if (std::isinf(drag)) return 1;
    // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.63; Bullet then scales by 0.37^0.02,
    // about 0.98, which is 1 / 1.02. The power is taken in double because the base lies close to 1
    // and the exponent is large.
    return static_cast<btScalar>(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt));
}

// Gives 0 for a frozen axis and 1 for a free one: with only the x flag set the result is (0, 1,
// 1). Bullet multiplies velocity changes by it, axis by axis.
btVector3 Factor(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    return btVector3(HasFlag(c, x) ? 0 : 1, HasFlag(c, y) ? 0 : 1, HasFlag(c, z) ? 0 : 1);
}

}  // namespace

Rigidbody::Rigidbody() {
    compound_ = std::make_unique<btCompoundShape>();
    // The motion state is null, so Bullet reports no poses by itself; PostStep reads the world
    // transform instead. The body keeps a raw pointer to the compound, which therefore has to
    // outlive it.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get(), ToBullet(inertia_));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserIndex(kPhysicsBodyObject);
    body_->setUserPointer(this);
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // No gyroscopic term: the reference engine has none and it fights frozen rotation axes.
    body_->setFlags(0);
    body_->setSleepingThresholds(kSleepLinear, kSleepAngular);
}

Rigidbody::~Rigidbody() {
    // Leaves without asking for contact callbacks, since the component is already being destroyed.
    if (world_) Unregister(false);
}

bool Rigidbody::Simulated() const {
    const SceneObject& o = GetObject();
    return IsActiveAndEnabled() && !IsDestroyed() && !o.IsDestroyed() && o.ActiveInHierarchy() &&
           o.GetScene().IsLive();
}

// Finds the nearest simulated body, starting at the object itself and climbing through its
// parents. A body that has not registered yet is passed over, so OnEnable has to call Register
// before it relies on this.
Rigidbody* Rigidbody::FindFor(const SceneObject& object) {
    for (const SceneObject* o = &object; o;) {
        for (auto& c : o->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->world_ && body->Simulated())
                return body;
        const Transform* parent = o->GetTransform().Parent();
        o = parent ? &parent->GetObject() : nullptr;
    }
    return nullptr;
}

void Rigidbody::SetMass(float mass) {
    // Rejects zero, negative, NaN and infinite values and keeps the old mass. Zero matters most,
    // because Bullet takes a mass of 0 to mean an immovable body.
    if (!(mass > 0.0f) || std::isinf(mass)) {
        GetRuntime().GetLog().Error("Rigidbody mass must be positive and finite (got " +
                                    std::to_string(mass) + ") on '" + GetObject().Name() + "'");
        return;
    }
    mass_ = mass;
    // The inertia is derived from the mass, so it has to be worked out again.
    RebuildCompound();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag < 0.0f ? 0.0f : drag;
    // No real step has this length, so the next PreStep computes the damping afresh.
    dampingDt_ = -1.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0.0f ? 0.0f : drag;
    dampingDt_ = -1.0f;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    if (world_) {
        // Bullet sorts bodies into static and moving when they are added: re-add.
        world_->Bullet().removeRigidBody(body_.get());
        // The mass and flags must change while the body is out of the world, because the add below
        // sorts it by them.
        ApplyMassProperties();
        world_->Bullet().addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter,
                                      btBroadphaseProxy::AllFilter);
        body_->activate(true);
    } else {
        ApplyMassProperties();
    }
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplyMassProperties();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    ApplyMassProperties();
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
    // The limit is not applied here; PreStep clamps the spin before the next step.
    maxAngularVelocity_ = limit < 0.0f ? 0.0f : limit;
}

// Returns the centre in unscaled local units, whereas centerOfMass_ has the object's scale in it.
// A stored x of 3 under a scale of 2 comes back as 1.5; an axis with zero scale is returned
// undivided.
Vector3 Rigidbody::CenterOfMass() const {
    if (customCenterOfMass_) return centerOfMassSetting_;
    Vector3 scale = GetTransform().LossyScale();
    Vector3 com = centerOfMass_;
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    return {div(com.x, scale.x), div(com.y, scale.y), div(com.z, scale.z)};
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    customCenterOfMass_ = true;
    // Kept unscaled, so that each rebuild can apply the scale of that moment.
    centerOfMassSetting_ = local;
    RebuildCompound();
}

void Rigidbody::ResetCenterOfMass() {
    customCenterOfMass_ = false;
    RebuildCompound();
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return FromBullet(body_->getCenterOfMassPosition());
}

// These are moments about the object's own axes through the centre of mass, not about rotated
// principal axes.
Vector3 Rigidbody::InertiaTensor() const {
    return inertia_;
}

Vector3 Rigidbody::Velocity() const {
    return FromBullet(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // The factor strips frozen axes, which a velocity set directly would otherwise move along.
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
    // Setting zero does not wake a sleeping body.
    if (velocity.SqrMagnitude() > 0) body_->activate();
}

Vector3 Rigidbody::AngularVelocity() const {
    return FromBullet(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
    if (velocity.SqrMagnitude() > 0) body_->activate();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    return FromBullet(
        body_->getVelocityInLocalPoint(ToBullet(worldPoint) - body_->getCenterOfMassPosition()));
}

// While registered this is the last synced pose, so a direct write to the Transform shows up here
// only after the next PreStep.
Vector3 Rigidbody::Position() const {
    return world_ ? syncedPosition_ : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    return world_ ? syncedRotation_ : GetTransform().Rotation();
}

void Rigidbody::SetPosition(const Vector3& position) {
    Teleport(position, Rotation());
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    Teleport(Position(), rotation);
}

void Rigidbody::Teleport(const Vector3& position, const Quaternion& rotation) {
    Transform& t = GetTransform();
    t.SetPositionAndRotation(position, rotation);
    // Read back rather than copied from the arguments: going through the parent can change the
    // last bits, and PreStep compares bits, so it would see a false edit.
    syncedPosition_ = t.Position();
    syncedRotation_ = t.Rotation();
    btTransform pose = ObjectPose() * btTransform(btQuaternion::getIdentity(), ToBullet(centerOfMass_));
    body_->setWorldTransform(pose);
    // Bullet derives kinematic velocity from the gap between these two poses. Setting both makes
    // this a jump without velocity.
    body_->setInterpolationWorldTransform(pose);
    // The broadphase handle is null until the body has been added, and updateSingleAabb needs it.
    if (world_ && body_->getBroadphaseHandle()) {
        world_->Bullet().updateSingleAabb(body_.get());
        body_->activate();
        PlaceAttachedObjects();
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A zero force returns early, so it does not keep a resting body awake.
    if (!world_ || kinematic_ || force.SqrMagnitude() == 0) return;
    btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Scaling by mass cancels Bullet's division by it: an acceleration of 10 on mass 2
            // becomes a force of 20.
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(f * mass_);
            break;
    }
    body_->activate();
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(Rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!world_ || kinematic_ || torque.SqrMagnitude() == 0) return;
    btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Mass-free modes: turn the wanted angular change into a torque through the inertia.
            const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
            btVector3 local = t * basis;  // world to body frame
            // The product is per axis because inertia_ is a diagonal in the body frame. A wanted
            // change of 3 about an axis with inertia 2 gives 6, which Bullet divides back to 3.
            btVector3 worldTorque = basis * (local * ToBullet(inertia_));
            if (mode == ForceMode::Acceleration)
                body_->applyTorque(worldTorque);
            else
                body_->applyTorqueImpulse(worldTorque);
            break;
        }
    }
    body_->activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!world_ || kinematic_ || force.SqrMagnitude() == 0) return;
    btVector3 f = ToBullet(force);
    // The lever arm runs from the centre of mass, not from the object's origin, in world axes.
    btVector3 rel = ToBullet(position) - body_->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            body_->applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            body_->applyImpulse(f * mass_, rel);
            break;
    }
    body_->activate();
}

// Only a registered kinematic body defers the move, to the next PreStep, so that it sweeps there
// with a velocity. Otherwise the body jumps at once.
void Rigidbody::MovePosition(const Vector3& position) {
    if (!kinematic_ || !world_) {
        SetPosition(position);
        return;
    }
    // Fills in the half of the target not given. Once a target is pending it is left alone, so
    // MovePosition and MoveRotation in the same step combine.
    if (!hasMoveTarget_) targetRotation_ = Rotation();
    targetPosition_ = position;
    hasMoveTarget_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!kinematic_ || !world_) {
        SetRotation(rotation);
        return;
    }
    if (!hasMoveTarget_) targetPosition_ = Position();
    targetRotation_ = rotation.Normalized();
    hasMoveTarget_ = true;
}

void Rigidbody::Sleep() {
    // Kinematic bodies are held in DISABLE_DEACTIVATION by ApplyMassProperties and do not sleep.
    if (kinematic_) return;
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    // Must come first: FindFor accepts only bodies that are registered.
    Register();
    // Colliders below that came up first are static until now; the ones nearer to this body than
    // to any other take it as their body.
    auto colliders = GetObject().GetComponentsInChildren<Collider>();
    // Collected before anything is moved, and held by Ref because a collider may be gone by the
    // time its turn comes.
    std::vector<Ref<Collider>> adopt;
    for (Collider* c : colliders)
        if (c->InWorld() && c->AttachedRigidbody() != this && FindFor(c->GetObject()) == this)
            adopt.emplace_back(c);
    for (auto& ref : adopt)
        if (Collider* c = ref.Get()) {
            c->Detach(false);
            c->Attach();
        }
}

void Rigidbody::OnDisable() {
    if (!world_) return;
    // Copied now because Unregister empties colliders_.
    std::vector<Ref<Collider>> colliders(colliders_.begin(), colliders_.end());
    Unregister(true);
    // Those still simulated fall back to the next body up, or become static.
    ReattachColliders(colliders);
}

void Rigidbody::Register() {
    if (world_ || !Simulated()) return;
    // world_ and the synced pose are set before RebuildCompound, which uses them for gravity and
    // for placing the body. AddBody follows, so the body enters with its final shape and mass.
    world_ = &GetRuntime().Process<Physics>().WorldFor(GetObject().GetScene());
    filterLayer_ = GetObject().Layer();
    Transform& t = GetTransform();
    syncedPosition_ = t.Position();
    syncedRotation_ = t.Rotation();
    hasMoveTarget_ = false;
    dampingDt_ = -1.0f;
    RebuildCompound();
    world_->AddBody(*this);
    body_->activate(true);
}

void Rigidbody::Unregister(bool notify) {
    if (!world_) return;
    PhysicsWorld* world = world_;
    // While this is set, RemoveCollider and ShapesChanged skip the rebuild, which would otherwise
    // run for each collider leaving.
    unregistering_ = true;
    std::vector<Ref<Collider>> colliders(colliders_.begin(), colliders_.end());
    for (auto& ref : colliders)
        if (Collider* c = ref.Get()) c->Detach(notify);
    // Callbacks may have already done the rest.
    if (world_ == world) {
        world->RemoveBody(*this);
        world_ = nullptr;
    }
    colliders_.clear();
    wheels_.clear();
    unregistering_ = false;
}

void Rigidbody::ReattachColliders(const std::vector<Ref<Collider>>& colliders) {
    // Skips colliders that callbacks have already put back or that are no longer simulated.
    for (auto& ref : colliders)
        if (Collider* c = ref.Get(); c && !c->InWorld() && c->Simulated()) c->Attach();
}

void Rigidbody::DetachFromWorld() {
    Unregister(false);
}

// Moves the body to the world of the scene its object is in now, without exit callbacks. Register
// does nothing if the body is no longer simulated, but the colliders are still offered for
// attachment.
void Rigidbody::Relocate() {
    std::vector<Ref<Collider>> colliders(colliders_.begin(), colliders_.end());
    Unregister(false);
    Register();
    ReattachColliders(colliders);
}

void Rigidbody::AddCollider(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    colliders_.push_back(&collider);
    if (collider.IsWheel()) wheels_.push_back(static_cast<WheelCollider*>(&collider));
    // Triggers and wheels stay out of the compound and add no mass, so they need no rebuild.
    if (!collider.IsTrigger() && !collider.IsWheel()) RebuildCompound();
}

void Rigidbody::RemoveCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    if (collider.IsWheel()) std::erase(wheels_, static_cast<WheelCollider*>(&collider));
    if (!unregistering_ && !collider.IsTrigger() && !collider.IsWheel()) RebuildCompound();
}

void Rigidbody::ShapesChanged() {
    if (!unregistering_) RebuildCompound();
}

btTransform Rigidbody::ObjectPose() const {
    return ToBullet(syncedPosition_, syncedRotation_);
}

// Rebuilds shape, centre of mass and inertia together from the attached colliders. Call it after
// any change to the mass, the centre setting or a solid shape.
void Rigidbody::RebuildCompound() {
    while (compound_->getNumChildShapes() > 0)
        compound_->removeChildShapeByIndex(compound_->getNumChildShapes() - 1);

    struct Part {
        Collider* collider;
        btTransform pose;
        btScalar volume;
    };
    std::vector<Part> parts;
    btScalar totalVolume = 0;
    for (Collider* c : colliders_)
        if (!c->IsTrigger() && !c->IsWheel() && c->Shape()) {
            // The lower bound keeps totalVolume above zero whenever there is a part, as it is a
            // divisor below.
            btScalar v = std::max<btScalar>(c->Volume(), 1e-9f);
            parts.push_back({c, c->RelativePose(), v});
            totalVolume += v;
        }

    // The mass spreads over the colliders by volume.
    btVector3 com(0, 0, 0);
    if (customCenterOfMass_) {
        com = ToBullet(Vector3::Scale(centerOfMassSetting_, GetTransform().LossyScale()));
    } else if (totalVolume > 0) {
        // Volume-weighted mean: volumes 1 and 3 at x = 0 and x = 4 give x = 3. With a mass of 8
        // their shares below are 2 and 6.
        for (const Part& p : parts) com += p.pose.getOrigin() * (p.volume / totalVolume);
    }
    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const Part& p : parts) {
        btScalar m = mass_ * p.volume / totalVolume;
        btVector3 local;
        p.collider->Shape()->calculateLocalInertia(m, local);
        const btMatrix3x3& r = p.pose.getBasis();
        // Turns the shape's own diagonal inertia into the object's axes, as R * I * R^T.
        btMatrix3x3 own = r.scaled(local) * r.transpose();
        btVector3 d = p.pose.getOrigin() - com;
        // Parallel axis theorem, per unit of mass: moves the part's inertia to the common centre.
        // For m = 2 and d = (3, 0, 0) it adds nothing about x and 18 about y and z.
        btMatrix3x3 shift(d.dot(d) - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                          d.dot(d) - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                          d.dot(d) - d.z() * d.z());
        for (int i = 0; i < 3; ++i) {
            own[i] += shift[i] * m;
            tensor[i] += own[i];
        }
    }
    // Without shapes the body gets the inertia of a solid cube of side 1, m / 6. Otherwise only
    // the diagonal is kept, as Bullet takes a diagonal inertia.
    btVector3 inertia = parts.empty() ? btVector3(1, 1, 1) * (mass_ / 6.0f)
                                      : btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
    // Bullet reads a zero inertia as infinite and would lock that axis, so each one gets a small
    // minimum in proportion to the mass.
    btScalar floor = mass_ * 1e-6f;
    inertia.setValue(std::max(inertia.x(), floor), std::max(inertia.y(), floor),
                     std::max(inertia.z(), floor));

    // Children are placed relative to the centre of mass: a part at x = 4 with the centre at x = 3
    // sits at x = 1.
    for (const Part& p : parts)
        compound_->addChildShape(btTransform(btQuaternion::getIdentity(), -com) * p.pose,
                                 p.collider->Shape());
    // Compared before centerOfMass_ is overwritten. Joints depend on this frame and are rebuilt
    // only when it moved.
    bool comMoved = !SameBits(FromBullet(com), centerOfMass_);
    centerOfMass_ = FromBullet(com);
    inertia_ = FromBullet(inertia);
    ApplyMassProperties();

    btTransform pose = ObjectPose() * btTransform(btQuaternion::getIdentity(), ToBullet(centerOfMass_));
    // Outside a world the synced pose is not kept up to date, so the Transform is used.
    if (!world_)
        pose = ToBullet(GetTransform().Position(), GetTransform().Rotation()) *
               btTransform(btQuaternion::getIdentity(), ToBullet(centerOfMass_));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    if (world_ && body_->getBroadphaseHandle()) {
        world_->Bullet().updateSingleAabb(body_.get());
        body_->activate();
        if (comMoved) world_->BodyReshaped(*this);
    }
}

// Pushes mass, kinematic state, gravity and frozen axes to Bullet. It leaves the pose and the
// world registration alone; SetIsKinematic does the re-adding.
void Rigidbody::ApplyMassProperties() {
    int flags = body_->getCollisionFlags();
    if (kinematic_) {
        // Zero mass makes Bullet set its static flag, so the next line reads the flags again
        // instead of using the earlier copy.
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body_->setMassProps(mass_, ToBullet(inertia_));
        // Only the state set for kinematic bodies is undone here; a sleeping body stays asleep.
        if (body_->getActivationState() == DISABLE_DEACTIVATION) body_->forceActivationState(ACTIVE_TAG);
    }
    body_->updateInertiaTensor();
    if (useGravity_ && !kinematic_) {
        // When the body is added, Bullet overwrites its gravity with the world's unless this flag
        // is set.
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // The fallback lasts until Register, whose rebuild calls this again with a world. Bullet
        // turns the acceleration into a force using the current mass, so the mass must be set
        // first.
        Vector3 g = world_ ? world_->GetPhysics().Gravity() : Vector3(0.0f, -9.81f, 0.0f);
        body_->setGravity(ToBullet(g));
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
    body_->setLinearFactor(Factor(constraints_, RigidbodyConstraints::FreezePositionX,
                                  RigidbodyConstraints::FreezePositionY,
                                  RigidbodyConstraints::FreezePositionZ));
    body_->setAngularFactor(Factor(constraints_, RigidbodyConstraints::FreezeRotationX,
                                   RigidbodyConstraints::FreezeRotationY,
                                   RigidbodyConstraints::FreezeRotationZ));
}

void Rigidbody::ApplyDamping(float dt) {
    // Skips the two power computations while the step length and drags are unchanged.
    if (dt == dampingDt_) return;
    dampingDt_ = dt;
    body_->setDamping(BulletDamping(drag_, dt), BulletDamping(angularDrag_, dt));
}

void Rigidbody::PlaceAttachedObjects() {
    btTransform pose = ObjectPose();
    // Colliders with their own Bullet object do not follow the compound and have to be moved by
    // hand; wheels are left out.
    for (Collider* c : colliders_)
        if (c->OwnObject() && !c->IsWheel()) c->PlaceObject(pose * c->RelativePose());
}

// Needs a registered body. Transform edits go first, so that a move target is then measured from
// the edited pose.
void Rigidbody::PreStep(float dt) {
    Transform& t = GetTransform();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    // PostStep and Teleport leave these bit-equal, so any difference means the Transform was
    // changed from elsewhere.
    if (!SameBits(position, syncedPosition_) || !SameBits(rotation, syncedRotation_))
        Teleport(position, rotation);

    movedByTarget_ = false;
    if (hasMoveTarget_) {
        hasMoveTarget_ = false;
        // Checked again because the body may have stopped being kinematic since the target was
        // stored. The interpolation pose is left at the old place here, since the velocity comes
        // from the difference.
        if (kinematic_) {
            // Bullet works out the kinematic velocity from the last pose to this one.
            body_->setWorldTransform(ToBullet(targetPosition_, targetRotation_) *
                                     btTransform(btQuaternion::getIdentity(), ToBullet(centerOfMass_)));
            movedByTarget_ = true;
        } else {
            Teleport(targetPosition_, targetRotation_);
        }
    }

    int layer = GetObject().Layer();
    if (layer != filterLayer_) {
        filterLayer_ = layer;
        world_->Refilter(*body_);
    }
    // Colliders on moved or rescaled child objects reshape the compound.
    bool reshaped = false;
    // Loops over a copy so that changes to colliders_ on the way do no harm. RefreshOnBody stands
    // first in the condition so that it also runs for triggers and wheels.
    for (Collider* c : std::vector<Collider*>(colliders_))
        if (c->RefreshOnBody() && !c->IsTrigger() && !c->IsWheel()) reshaped = true;
    if (reshaped) RebuildCompound();

    ApplyDamping(dt);
    btVector3 w = body_->getAngularVelocity();
    // Keeps the axis and cuts the speed: a limit of 7 turns (0, 14, 0) into (0, 7, 0). A zero spin
    // fails the test and is not normalized.
    if (w.length() > maxAngularVelocity_) body_->setAngularVelocity(w.normalized() * maxAngularVelocity_);
    // Taken last, after teleports and the spin clamp, so it is the velocity the step starts from.
    preStepVelocity_ = Velocity();
}

void Rigidbody::PostStep() {
    // A kinematic body without a target has nothing to write back, and a sleeping one keeps its
    // synced pose.
    bool moved = kinematic_ ? movedByTarget_ : body_->isActive();
    if (!moved) return;
    const btTransform& pose = body_->getWorldTransform();
    Quaternion rotation = FromBullet(pose.getRotation()).Normalized();
    // Undoes the centre of mass shift: with the centre at (0, 1, 0), no rotation and Bullet's
    // origin at y = 5, the object is at y = 4.
    Vector3 position = FromBullet(pose.getOrigin()) - rotation * centerOfMass_;
    Transform& t = GetTransform();
    t.SetPositionAndRotation(position, rotation);
    // Read back from the Transform so that the next PreStep does not take this write for an
    // outside edit.
    syncedPosition_ = t.Position();
    syncedRotation_ = t.Rotation();
    PlaceAttachedObjects();
}

}  // namespace engine

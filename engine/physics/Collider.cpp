/*
 * Ties a collider to a physics world. Attach builds the shape, then joins the body's compound, the
 * world through a Bullet object of its own, or both sides for triggers and wheels on a body;
 * Detach takes it out again. While world_ is null, shape and centre changes are only stored, and
 * the next Attach picks them up. Once attached, they travel through ShapeChanged and RefreshOnBody
 * to the object and the body. SyncObject keeps the collider's own object in line with its layer
 * and with its body or transform.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Normally gone in OnDisable; this only guards a world that outlived a missed call.
    Detach(false);
}

bool Collider::Simulated() const {
    const SceneObject& o = GetObject();
    return IsActiveAndEnabled() && Enabled() && !IsDestroyed() && !o.IsDestroyed() && o.ActiveInHierarchy() &&
           o.GetScene().IsLive();
}

void Collider::OnEnable() {
    Attach();
}

void Collider::OnDisable() {
    Detach(true);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) {
        // A trigger has an object of its own; a solid collider on a body sits in its compound.
        Detach(false);
        Attach();
    }
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    ApplyMaterial();
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    if (!world_) return;
    if (body_) {
        RefreshOnBody();
        if (!isTrigger_ && !IsWheel()) body_->ShapesChanged();
    }
    // SyncObject compares only the transform, which a new centre leaves as it was, so a static
    // object has to be moved here.
    if (object_ && !body_) PlaceObject(StaticPose());
}

void Collider::ApplyMaterial() {
    // Without an object the material is just kept; Attach applies it when it sets one up.
    if (!object_) return;
    object_->setFriction(material_.dynamicFriction);
    object_->setRestitution(material_.bounciness);
}

void Collider::RebuildShape() {
    shape_ = BuildShape(builtScale_);
    if (shape_) shape_->setUserPointer(this);
}

btTransform Collider::StaticPose() const {
    const Transform& t = GetTransform();
    Quaternion rotation = t.Rotation();
    // The centre is scaled, then rotated, then moved. With no rotation, position (5, 0, 0), centre
    // (1, 0, 0) and scale 2 give (7, 0, 0).
    return ToBullet(t.Position() + rotation * Vector3::Scale(center_, builtScale_), rotation);
}

void Collider::Attach() {
    if (world_ || !Simulated()) return;
    Physics& physics = GetRuntime().Process<Physics>();
    // Given once and kept through later detaches, so the collider has the same id when it attaches
    // again.
    if (!id_) id_ = physics.NextColliderId();
    PhysicsWorld& world = physics.WorldFor(GetObject().GetScene());
    world_ = &world;
    filterLayer_ = GetObject().Layer();
    Transform& t = GetTransform();
    // Must be set before the shape is built and the pose worked out, since both read it.
    builtScale_ = t.LossyScale();
    syncedPosition_ = t.Position();
    syncedRotation_ = t.Rotation();
    body_ = Rigidbody::FindFor(GetObject());
    RebuildShape();
    if (body_) {
        // Brings the relative pose up to date before the body receives the collider; the placement
        // further down reads it too.
        RefreshOnBody();
        body_->AddCollider(*this);
    }
    if (shape_ && (IsWheel() || isTrigger_ || !body_)) {
        // An object left from an earlier attach is reused, so its shape, flags, activation state
        // and pose are all set afresh below.
        if (!object_) object_ = std::make_unique<btCollisionObject>();
        object_->setCollisionShape(shape_.get());
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (IsWheel() || isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Triggers and wheels that move with a body are placed by it each step.
        flags |= body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        object_->setCollisionFlags(flags);
        // DISABLE_DEACTIVATION keeps Bullet from putting an object to sleep while its body carries
        // it.
        object_->setActivationState(body_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        object_->setUserIndex(IsWheel() ? kPhysicsWheelObject : kPhysicsColliderObject);
        object_->setUserPointer(this);
        ApplyMaterial();
        object_->setWorldTransform(body_ ? body_->ObjectPose() * RelativePose() : StaticPose());
        world.AddObject(*this);
        objectInWorld_ = true;
    }
}

void Collider::Detach(bool notify) {
    PhysicsWorld* world = world_;
    if (!world) return;
    // Runs while world_ and body_ are still set, so callbacks find the collider attached.
    if (notify) {
        world->DropContacts(*this, true);
        // An Exit callback may have taken this collider out (or moved it) already.
        if (world_ != world) return;
    }
    if (objectInWorld_) {
        world->RemoveObject(*this);
        objectInWorld_ = false;
    }
    world_ = nullptr;
    if (Rigidbody* body = body_) {
        // Cleared before the call, so whatever RemoveCollider reaches already sees this collider
        // as detached.
        body_ = nullptr;
        body->RemoveCollider(*this);
    }
}

bool Collider::RefreshOnBody() {
    if (!body_) return false;
    bool changed = false;
    Transform& t = GetTransform();
    Vector3 scale = t.LossyScale();
    if (!SameBits(scale, builtScale_)) {
        // Also updates builtScale_, so the position worked out below uses the new scale.
        ShapeChanged();
        changed = true;
    }
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    if (&body_->GetObject() == &GetObject()) {
        position = Vector3::Scale(center_, builtScale_);
    } else {
        const Transform& bt = body_->GetTransform();
        Quaternion inv = Quaternion::Inverse(bt.Rotation());
        Quaternion own = t.Rotation();
        // The centre goes to world space first and then into the body's unscaled frame. Without
        // rotation, a body at (10, 0, 0) and a collider at (12, 0, 0) with centre (0, 1, 0) and
        // scale 2 give (2, 2, 0).
        Vector3 center = t.Position() + own * Vector3::Scale(center_, builtScale_);
        position = inv * (center - bt.Position());
        rotation = (inv * own).Normalized();
    }
    if (!SameBits(position, relativePosition_) || !SameBits(rotation, relativeRotation_)) {
        relativePosition_ = position;
        relativeRotation_ = rotation;
        changed = true;
    }
    return changed;
}

const std::vector<Ref<Component>>& Collider::Receivers() {
    SceneObject& own = GetObject();
    // Null when the body sits on the collider's own object, so the same components are not
    // collected twice.
    SceneObject* bodyObject = body_ && &body_->GetObject() != &own ? &body_->GetObject() : nullptr;
    uint64_t bodyVersion = bodyObject ? bodyObject->ComponentsVersion() : 0;
    // The list is reused only while the body's object and both component versions match; attaching
    // to another body therefore rebuilds it even if no component changed. A rebuild refills the
    // same vector, which alters what earlier callers still hold by reference.
    if (receiversKnown_ && receiversVersion_ == own.ComponentsVersion() && receiversBodyObject_ == bodyObject &&
        receiversBodyVersion_ == bodyVersion)
        return receivers_;
    receivers_.clear();
    auto collect = [this](SceneObject& o) {
        for (auto& c : o.Components())
            if (dynamic_cast<PhysicsReceiver*>(c.get())) receivers_.emplace_back(c.get());
    };
    collect(own);
    if (bodyObject) collect(*bodyObject);
    receiversKnown_ = true;
    receiversVersion_ = own.ComponentsVersion();
    receiversBodyObject_ = bodyObject;
    receiversBodyVersion_ = bodyVersion;
    return receivers_;
}

btTransform Collider::RelativePose() const {
    return ToBullet(relativePosition_, relativeRotation_);
}

void Collider::ShapeChanged() {
    // Nothing in a world to update; Attach will build the shape from the current settings.
    if (!world_) return;
    builtScale_ = GetTransform().LossyScale();
    // The old shape stays alive until Bullet no longer points at it.
    std::unique_ptr<btCollisionShape> old = std::move(shape_);
    RebuildShape();
    if (object_ && objectInWorld_) {
        if (shape_) {
            object_->setCollisionShape(shape_.get());
            world_->Refilter(*object_);
            // The new shape can have a different extent, so the broad-phase bounds are recomputed
            // at once.
            world_->Bullet().updateSingleAabb(object_.get());
        } else {
            // With no shape to collide with, the object leaves the world, and the flag stops
            // PlaceObject and SyncObject from touching it.
            world_->RemoveObject(*this);
            objectInWorld_ = false;
        }
    }
    // A solid collider on a body has its shape in the compound, so the body is told instead of an
    // own object.
    if (body_ && !isTrigger_ && !IsWheel()) body_->ShapesChanged();
}

void Collider::PlaceObject(const btTransform& pose) {
    if (!object_ || !objectInWorld_) return;
    object_->setWorldTransform(pose);
    // Setting the transform does not move the stored bounds, and overlap tests would go on using
    // the old place.
    world_->Bullet().updateSingleAabb(object_.get());
}

void Collider::SyncObject() {
    if (!object_ || !objectInWorld_) return;
    int layer = GetObject().Layer();
    if (layer != filterLayer_) {
        filterLayer_ = layer;
        // The layer was read at attach, so a later change reaches Bullet's filtering only through
        // this.
        world_->Refilter(*object_);
    }
    if (body_) {
        // A trigger follows its body's pose here; a wheel on a body is left where it is.
        if (!IsWheel()) PlaceObject(body_->ObjectPose() * RelativePose());
        return;
    }
    Transform& t = GetTransform();
    if (!SameBits(t.LossyScale(), builtScale_)) ShapeChanged();
    Vector3 position = t.Position();
    Quaternion rotation = t.Rotation();
    if (SameBits(position, syncedPosition_) && SameBits(rotation, syncedRotation_)) return;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    PlaceObject(StaticPose());
}

}  // namespace engine

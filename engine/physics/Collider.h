#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btCollisionShape;
class btTransform;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes. A collider moves with the nearest enabled Rigidbody up its hierarchy (as part
// of the body's compound shape) or, with none, is static. Its size follows the object's lossy scale.
// A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes anything.
class Collider : public Behaviour {
  public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& Material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);
    // Offset of the shape in the object's local space.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    // The body this collider moves with; nullptr while static or not simulated.
    Rigidbody* AttachedRigidbody() const { return body_; }
    virtual bool IsWheel() const { return false; }

    void OnEnable() override;
    void OnDisable() override;

    // Engine-internal.
    uint64_t Id() const { return id_; }
    btCollisionShape* Shape() const { return shape_.get(); }
    btCollisionObject* OwnObject() const { return object_.get(); }
    bool InWorld() const { return world_ != nullptr; }
    int FilterLayer() const { return filterLayer_; }
    // Enabled, on an active object of a live scene, not destroyed.
    bool Simulated() const;
    void Attach();
    // Leaves the world (and its body); notify sends Exit to every partner it touches.
    void Detach(bool notify);
    // Shape frame relative to the attached body's object (position, rotation; no scale).
    btTransform RelativePose() const;
    const Vector3& RelativePosition() const { return relativePosition_; }
    const Quaternion& RelativeRotation() const { return relativeRotation_; }
    // Recomputes RelativePose and rebuilds the shape when the scale changed; true when either did.
    bool RefreshOnBody();
    // Volume at the built scale, for the body's mass distribution.
    virtual float Volume() const = 0;
    // The components that hear this collider's contacts (PhysicsReceivers on its object, then on
    // its body's object), kept until either object's components change. Destroyed ones may be
    // among them: check each before the call. Only for ContactTracker, between callbacks.
    const std::vector<Ref<Component>>& Receivers();
    // Per-step upkeep of its own Bullet object before the step (static: follow the transform).
    void SyncObject();
    void PlaceObject(const btTransform& pose);

  protected:
    // The shape at `scale`; nullptr (after a log line) when the settings cannot make one.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) = 0;
    // Settings that change the shape call this; it rebuilds what the world holds.
    void ShapeChanged();
    const Vector3& BuiltScale() const { return builtScale_; }
    PhysicsWorld* World() const { return world_; }

  private:
    friend class PhysicsWorld;

    void RebuildShape();
    btTransform StaticPose() const;
    void ApplyMaterial();

    bool isTrigger_ = false;
    PhysicMaterial material_;
    Vector3 center_;

    uint64_t id_ = 0;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    bool objectInWorld_ = false;
    size_t worldSlot_ = 0;  // in the world's list of objects, while objectInWorld_
    Vector3 builtScale_ = Vector3::One();
    Vector3 relativePosition_;
    Quaternion relativeRotation_;
    Vector3 syncedPosition_;
    Quaternion syncedRotation_;
    int filterLayer_ = 0;

    std::vector<Ref<Component>> receivers_;
    bool receiversKnown_ = false;
    uint64_t receiversVersion_ = 0;
    Ref<SceneObject> receiversBodyObject_;
    uint64_t receiversBodyVersion_ = 0;
};

}  // namespace engine

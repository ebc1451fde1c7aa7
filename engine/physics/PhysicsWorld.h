#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsTypes.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btVector3;

namespace engine {

class Collider;
class Joint;
class Physics;
class Rigidbody;
class Scene;

// Kinds of Bullet collision objects, kept in their user index.
enum PhysicsObjectKind : int {
    kPhysicsBodyObject = 1,      // a Rigidbody's compound; user pointer: Rigidbody*
    kPhysicsColliderObject = 2,  // a static collider or a trigger; user pointer: Collider*
    kPhysicsWheelObject = 3,     // a wheel's trigger sensor; user pointer: Collider*
};

// Engine-internal: the Bullet world of one scene and everything registered in it. Components add
// and remove themselves as they are enabled and disabled; the registry holds borrowed pointers that
// stay valid because every component leaves in its OnDisable (or when the world goes, DetachAll).
class PhysicsWorld {
  public:
    PhysicsWorld(Physics& physics, Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Physics& GetPhysics() const { return physics_; }
    Scene& GetScene() const { return *scene_; }
    btDiscreteDynamicsWorld& Bullet() { return *world_; }

    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // A body's mass frame moved: joints on it are rebuilt in the next step.
    void BodyReshaped(Rigidbody& body);
    void AddObject(Collider& collider);
    void RemoveObject(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    // Drops the collider's contact pairs; notify sends the Exit callbacks.
    void DropContacts(Collider& collider, bool notify) { contacts_.Drop(collider, notify); }
    // Re-runs the layer and body filters for an object's pairs.
    void Refilter(btCollisionObject& object);
    void RefilterAll();
    void SetGravity(const Vector3& gravity);

    void Step(float dt);
    // Takes every component out without callbacks; the world is about to be freed.
    void DetachAll();

    bool Raycast(const Vector3& from, const Vector3& to, int layerMask, bool hitTriggers, RaycastHit& hit);
    void RaycastAll(const Vector3& from, const Vector3& to, int layerMask, bool hitTriggers,
                    std::vector<RaycastHit>& hits);
    void OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers,
                       std::vector<Collider*>& out);
    // What the wheels of `own` can stand on this step: the solid objects other than its own whose
    // bounds meet the box [aabbMin, aabbMax] (which holds every suspension ray of the body).
    // The list is valid until the next call.
    const std::vector<const btCollisionObject*>& WheelGroundCandidates(const Rigidbody& own,
                                                                       const btVector3& aabbMin,
                                                                       const btVector3& aabbMax);
    // Nearest solid surface along the segment among `candidates`, for a wheel on `layer`: layers
    // that do not collide with it are skipped.
    bool WheelRay(const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                  const btVector3& to, int layer, btVector3& point, btVector3& normal, float& fraction,
                  Collider*& collider);

    // The collider behind a Bullet object (and compound child index); nullptr when none.
    static Collider* ColliderAt(const btCollisionObject* object, int childIndex);

    const std::vector<Rigidbody*>& Bodies() const { return bodies_; }

  private:
    void MigrateStrays();
    void CollectContacts();

    Physics& physics_;
    Scene* scene_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> objects_;
    std::vector<Joint*> joints_;
    std::vector<const btCollisionObject*> wheelCandidates_;
    ContactTracker contacts_;
};

}  // namespace engine

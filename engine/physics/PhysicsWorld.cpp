/*
 * Runs the Bullet world of one scene. Bodies, colliders and joints register as borrowed pointers
 * and must be removed before they die. Step() moves strays to their own world, syncs components,
 * runs wheels and joints, lets Bullet simulate, then gathers contacts and calls receivers last,
 * when no member list is being walked any more. Bullet objects carry a user index telling what
 * their user pointer is, and the pair filter, ray and overlap callbacks decode it through
 * Describe() or ColliderAt(). Wheels stand outside normal contact handling: a separate ray query
 * finds their ground, which is then reported as a contact.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// What the pair filters need to know about a Bullet object.
struct ObjectInfo {
    const Rigidbody* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    bool wheel = false;
    int layer = 0;
    bool known = false;
};

ObjectInfo Describe(const btCollisionObject* object) {
    ObjectInfo info;
    switch (object->getUserIndex()) {
        case kPhysicsBodyObject: {
            auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
            info = {body, false, !body->IsKinematic(), false, body->FilterLayer(), true};
            break;
        }
        case kPhysicsColliderObject:
        case kPhysicsWheelObject: {
            auto* c = static_cast<const Collider*>(object->getUserPointer());
            const Rigidbody* body = c->AttachedRigidbody();
            info = {body, c->IsTrigger(), body && !body->IsKinematic(), c->IsWheel(), c->FilterLayer(), true};
            break;
        }
        default:
            break;
    }
    return info;
}

// Decides which pairs Bullet looks at: the layer matrix; nothing with itself; wheels only meet
// triggers; static against static never; a non-trigger pair needs a dynamic body to respond.
class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const Physics& physics) : physics_(physics) {}
    // Bullet asks when two bounds start to overlap, not in every step, so a change of layer,
    // trigger flag or kinematic state takes effect through Refilter().
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        ObjectInfo a = Describe(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        ObjectInfo b = Describe(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (!a.known || !b.known) return false;
        if (a.body && a.body == b.body) return false;
        if (a.wheel || b.wheel) {
            if (a.wheel && b.wheel) return false;
            // A wheel's solid ground comes from its suspension ray, so a wheel pairs with a
            // trigger and nothing else.
            if (!(a.wheel ? b.trigger : a.trigger)) return false;
        } else {
            if (!a.body && !b.body) return false;
            // A kinematic body against a static wall is refused here, while a kinematic body
            // against a static trigger passes.
            if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
        }
        return physics_.LayersCollide(a.layer, b.layer);
    }

  private:
    const Physics& physics_;
};

bool LayerInMask(int layer, int mask) {
    // The mask becomes unsigned so that shifting the negative kAllLayers is a plain bit shift.
    // Mask 5 (binary 101) accepts layers 0 and 2.
    return layer >= 0 && layer < kLayerCount && ((static_cast<uint32_t>(mask) >> layer) & 1u);
}

bool QueryAccepts(const Collider* c, int mask, bool hitTriggers) {
    if (!c || c->IsWheel()) return false;
    if (c->IsTrigger() && !hitTriggers) return false;
    return LayerInMask(c->GetObject().Layer(), mask);
}

RaycastHit MakeHit(Collider& c, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = FromBullet(point);
    hit.normal = FromBullet(normal.length2() > 0 ? normal.normalized() : normal);
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = c.AttachedRigidbody();
    hit.object = &c.GetObject();
    return hit;
}

// For a compound Bullet puts the child's index in m_triangleIndex; for a mesh it is a triangle
// number, which ColliderAt() ignores on a collider's own object. Without shape info, -1 lets a
// one-child body still resolve.
int ChildIndexOf(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

btVector3 WorldNormal(const btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    return normalInWorldSpace ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
}

// Bullet's default ray against convex shapes is off by tenths of a millimetre from one cast to
// the next, which a wheel's stiff spring turns into jitter; the GJK cast is exact enough.
constexpr unsigned kPreciseRay = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Nearest (or every) accepted hit; rejected hits leave the ray as long as it was.
class QueryRay : public btCollisionWorld::RayResultCallback {
  public:
    // A null all asks for the nearest hit; otherwise hits are added to that list, which may
    // already hold hits from other worlds.
    QueryRay(const btVector3& from, const btVector3& to, int mask, bool hitTriggers,
             std::vector<RaycastHit>* all)
        : from_(from), to_(to), mask_(mask), hitTriggers_(hitTriggers), all_(all) {
        m_flags = kPreciseRay;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Layers are not tested here because one body's compound can hold colliders of different
        // layers; QueryAccepts() sorts them out per hit.
        return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kPhysicsWheelObject;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::ColliderAt(r.m_collisionObject, ChildIndexOf(r));
        if (!QueryAccepts(c, mask_, hitTriggers_)) return m_closestHitFraction;
        // The fraction runs from 0 to 1 along the segment: on a 10 unit ray, 0.25 puts the point
        // and the distance at 2.5.
        btVector3 point = from_.lerp(to_, r.m_hitFraction);
        float distance = static_cast<float>((to_ - from_).length() * r.m_hitFraction);
        RaycastHit hit = MakeHit(*c, point, WorldNormal(r, normalInWorldSpace), distance);
        if (all_) {
            // Once per collider: a compound or mesh can report one collider several times.
            auto same = std::find_if(all_->begin(), all_->end(),
                                     [&](const RaycastHit& h) { return h.collider == c; });
            if (same == all_->end())
                all_->push_back(hit);
            else if (distance < same->distance)
                *same = hit;
            m_collisionObject = r.m_collisionObject;
            // The unchanged fraction keeps the ray at full length, so colliders behind this one
            // are reported as well.
            return m_closestHitFraction;
        }
        // Shortens the ray to this hit: Bullet then drops anything farther, so the last hit
        // accepted is the nearest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        nearest = hit;
        return r.m_hitFraction;
    }
    RaycastHit nearest;

  private:
    btVector3 from_, to_;
    int mask_;
    bool hitTriggers_;
    std::vector<RaycastHit>* all_;
};

// Gathers what a body's wheels can stand on: solid objects (no triggers or wheel sensors) that
// are not the body itself.
class WheelGroundCollector : public btBroadphaseAabbCallback {
  public:
    WheelGroundCollector(const Rigidbody& own, std::vector<const btCollisionObject*>& out)
        : own_(own), out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse()) return true;
        switch (object->getUserIndex()) {
            case kPhysicsBodyObject:
                if (object->getUserPointer() != &own_) out_.push_back(object);
                break;
            case kPhysicsColliderObject:
                if (static_cast<const Collider*>(object->getUserPointer())->AttachedRigidbody() != &own_)
                    out_.push_back(object);
                break;
            default:
                break;
        }
        return true;
    }

  private:
    const Rigidbody& own_;
    std::vector<const btCollisionObject*>& out_;
};

// The suspension ray of a wheel: the nearest solid surface along a short segment among the
// objects WheelGroundCollector found. Boxes (every ground tile, wall and car body the game builds)
// get an exact slab test, which is both steadier and several times cheaper than a GJK cast; other
// shapes go through Bullet's precise cast. Layers that do not collide with the wheel's are skipped.
class WheelRayQuery {
  public:
    // ray_ is left at full length, so the fractions below run from 0 at from_ to 1 at to_.
    WheelRayQuery(const Physics& physics, int layer, const btVector3& from, const btVector3& to)
        : physics_(physics), layer_(layer), from_(from), to_(to), ray_(to - from) {}

    void Test(const btCollisionObject& object) {
        if (fraction == 0) return;  // nothing can be nearer
        // Objects must come from WheelGroundCollector: anything that is not a body is taken to
        // hold a Collider pointer.
        int layer = object.getUserIndex() == kPhysicsBodyObject
                        ? static_cast<const Rigidbody*>(object.getUserPointer())->FilterLayer()
                        : static_cast<const Collider*>(object.getUserPointer())->FilterLayer();
        if (!physics_.LayersCollide(layer, layer_)) return;
        const btCollisionShape* shape = object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                TestShape(object, i, *compound->getChildShape(i), pose * compound->getChildTransform(i));
        } else {
            TestShape(object, -1, *shape, pose);
        }
    }

    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    Collider* collider = nullptr;

  private:
    void TestShape(const btCollisionObject& object, int child, const btCollisionShape& shape, const btTransform& pose) {
        // Starting from the best fraction lets both tests reject farther surfaces early.
        btScalar t = fraction;
        btVector3 n;
        bool hit = shape.getShapeType() == BOX_SHAPE_PROXYTYPE
                       ? BoxHit(static_cast<const btBoxShape&>(shape), pose, t, n)
                       : ConvexCastHit(object, shape, pose, t, n);
        if (!hit || t >= fraction) return;
        // The collider is checked before anything is stored, so a rejected shape does not hide one
        // behind it.
        Collider* c = PhysicsWorld::ColliderAt(&object, child);
        if (!c || c->IsTrigger()) return;
        fraction = t;
        normal = n;
        collider = c;
    }

    // The ray against the box in the box's own frame: where it enters the last of the three slabs.
    // A ray that starts inside hits at once on the nearest face, if it is heading into it (as the
    // GJK cast does), so a wheel pushed into the ground still finds it.
    bool BoxHit(const btBoxShape& box, const btTransform& pose, btScalar& t, btVector3& n) const {
        // Bullet keeps box extents without the collision margin; adding it back gives the real
        // surface.
        btVector3 half = box.getHalfExtentsWithMargin();
        btVector3 o = pose.invXform(from_);
        // For a rotation the transpose is the inverse. Neither step scales, so fractions in box
        // space equal those in the world.
        btVector3 d = pose.getBasis().transpose() * ray_;
        btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
        int axis = -1;
        btScalar side = 0;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: a start outside them cannot hit, and inside they set
            // no limit. This also avoids a division by nearly zero.
            if (btFabs(d[i]) < SIMD_EPSILON) {
                if (o[i] < -half[i] || o[i] > half[i]) return false;
                continue;
            }
            // With half 1, start 3 and direction -4, inv is -0.25, giving t0 = 1 and t1 = 0.5. The
            // swap makes 0.5 the entry and sets s to 1: the ray meets the + face halfway.
            btScalar inv = btScalar(1) / d[i];
            btScalar t0 = (-half[i] - o[i]) * inv;
            btScalar t1 = (half[i] - o[i]) * inv;
            btScalar s = -1;
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1;
            }
            // The ray is inside the box once it has entered all three slabs, so the latest entry
            // counts, and the earliest exit ends it.
            if (t0 > enter) {
                enter = t0;
                axis = i;
                side = s;
            }
            exit = std::min(exit, t1);
            if (enter > exit) return false;
        }
        // exit below 0 puts the box behind the start; enter above t puts it beyond the best hit or
        // the ray's end.
        if (exit < 0 || enter > t) return false;
        btVector3 local(0, 0, 0);
        if (enter >= 0 && axis >= 0) {
            local[axis] = side;
            t = enter;
        } else {
            // Inside: the face nearest the start.
            btScalar best = BT_LARGE_FLOAT;
            for (int i = 0; i < 3; ++i)
                for (btScalar s : {btScalar(-1), btScalar(1)}) {
                    // Distance to the face on side s: half 1 and o 0.8 give 0.2 to the + face and
                    // 1.8 to the - face.
                    btScalar depth = half[i] - s * o[i];
                    if (depth < best) {
                        best = depth;
                        local.setZero();
                        local[i] = s;
                    }
                }
            // local is the outward normal; a ray running along or out of the nearest face finds no
            // hit. A start 0.1 below the top face, heading down, gives a negative product and a
            // hit at 0.
            if (local.dot(d) >= 0) return false;
            t = 0;
        }
        n = pose.getBasis() * local;
        return true;
    }

    bool ConvexCastHit(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                       btScalar& t, btVector3& n) const {
        struct Nearest : btCollisionWorld::RayResultCallback {
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                m_closestHitFraction = r.m_hitFraction;
                m_collisionObject = r.m_collisionObject;
                normal = WorldNormal(r, normalInWorldSpace);
                return r.m_hitFraction;
            }
            btVector3 normal{0, 1, 0};
        } nearest;
        nearest.m_flags = kPreciseRay;
        // Starting at t makes Bullet report surfaces nearer than the best so far and nothing else.
        nearest.m_closestHitFraction = t;
        btTransform from(btQuaternion::getIdentity(), from_);
        btTransform to(btQuaternion::getIdentity(), to_);
        // Tests one shape at the pose given, which for a compound's child is the child's own.
        // Bullet asks for a non-const object.
        btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&object), &shape, pose, nearest);
        if (!nearest.hasHit()) return false;
        t = nearest.m_closestHitFraction;
        n = nearest.normal;
        return true;
    }

    const Physics& physics_;
    int layer_;
    btVector3 from_, to_, ray_;
};

// Turns the contact points between a probe and the world into a list of distinct colliders. out_
// is checked for duplicates since one collider can yield several points.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
  public:
    OverlapCallback(const btCollisionObject& probe, int mask, bool hitTriggers, std::vector<Collider*>& out)
        : probe_(probe), mask_(mask), hitTriggers_(hitTriggers), out_(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kPhysicsWheelObject;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap; Bullet also reports points that are near but not touching.
        if (point.getDistance() > 0) return 0;
        bool probeIs0 = wrap0->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeIs0 ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderAt(other, probeIs0 ? index1 : index0);
        if (QueryAccepts(c, mask_, hitTriggers_) && std::find(out_.begin(), out_.end(), c) == out_.end())
            out_.push_back(c);
        return 0;
    }

  private:
    const btCollisionObject& probe_;
    int mask_;
    bool hitTriggers_;
    std::vector<Collider*>& out_;
};

// The same for all objects: with a filter callback set, Bullet asks PairFilter and skips its group
// and mask test.
constexpr int kFilterGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kFilterMask = btBroadphaseProxy::AllFilter;

}  // namespace

PhysicsWorld::PhysicsWorld(Physics& physics, Scene& scene)
    : physics_(physics),
      scene_(&scene),
      filter_(std::make_unique<PairFilter>(physics)),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(ToBullet(physics.Gravity()));
    // Set before anything is added, so that no pair is formed under Bullet's own rule. Bullet
    // keeps the raw pointer, so filter_ must outlive world_.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects are few to move; the ones that do update their bounds themselves.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    DetachAll();
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    world_->addRigidBody(body.Bullet(), kFilterGroup, kFilterMask);
    bodies_.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    // Bullet constraints point at the body, so they go first. The joints stay in joints_, and
    // Step() tries those neither built nor broken again.
    for (Joint* joint : joints_)
        if (joint->Involves(body)) joint->Teardown();
    world_->removeRigidBody(body.Bullet());
    std::erase(bodies_, &body);
}

void PhysicsWorld::BodyReshaped(Rigidbody& body) {
    for (Joint* joint : joints_)
        if (joint->Involves(body)) joint->Teardown();
}

void PhysicsWorld::AddObject(Collider& collider) {
    world_->addCollisionObject(collider.OwnObject(), kFilterGroup, kFilterMask);
    collider.worldSlot_ = objects_.size();
    objects_.push_back(&collider);
}

void PhysicsWorld::RemoveObject(Collider& collider) {
    world_->removeCollisionObject(collider.OwnObject());
    // Swap-and-pop by slot, so that a scene's thousands of static colliders leave in linear time;
    // their order means nothing.
    size_t slot = collider.worldSlot_;
    if (slot >= objects_.size() || objects_[slot] != &collider) {
        std::erase(objects_, &collider);
        return;
    }
    // Removing A from A, B, C moves C to slot 0 and updates its slot. If the collider is itself
    // the last, it is copied onto itself and popped.
    objects_[slot] = objects_.back();
    objects_[slot]->worldSlot_ = slot;
    objects_.pop_back();
}

void PhysicsWorld::AddJoint(Joint& joint) {
    joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    joint.Teardown();
    std::erase(joints_, &joint);
}

void PhysicsWorld::Refilter(btCollisionObject& object) {
    // Refreshing makes a new broadphase proxy, so the object's pairs are formed again through
    // PairFilter. An object without a handle is not in the world.
    if (object.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&object);
}

void PhysicsWorld::RefilterAll() {
    auto& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) Refilter(*objects[i]);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    world_->setGravity(ToBullet(gravity));
    // Bullet only tells awake bodies; sleeping ones would wake with the old value.
    for (Rigidbody* body : bodies_)
        if (body->UseGravity() && !body->IsKinematic()) body->Bullet()->setGravity(ToBullet(gravity));
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* object, int childIndex) {
    switch (object->getUserIndex()) {
        case kPhysicsBodyObject: {
            auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
            int n = compound->getNumChildShapes();
            // With one child there is no doubt whose hit it is, so any index outside the range
            // means child 0. With three children, index -1 stays unresolved and gives null.
            if (childIndex < 0 || childIndex >= n) childIndex = n == 1 ? 0 : -1;
            if (childIndex < 0) return nullptr;
            return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
        }
        case kPhysicsColliderObject:
        case kPhysicsWheelObject:
            return static_cast<Collider*>(object->getUserPointer());
        default:
            return nullptr;
    }
}

void PhysicsWorld::MigrateStrays() {
    // Strays are listed before any moves, since moving changes the lists read here. Refs show if a
    // component dies meanwhile.
    std::vector<Ref<Rigidbody>> bodies;
    for (Rigidbody* b : bodies_)
        if (&b->GetObject().GetScene() != scene_) bodies.emplace_back(b);
    std::vector<Ref<Collider>> colliders;
    for (Collider* c : objects_)
        if (&c->GetObject().GetScene() != scene_ && !c->AttachedRigidbody()) colliders.emplace_back(c);
    std::vector<Ref<Joint>> joints;
    for (Joint* j : joints_)
        if (&j->GetObject().GetScene() != scene_) joints.emplace_back(j);
    for (auto& b : bodies)
        if (b) b->Relocate();
    // Bodies have moved by now and may have changed a collider's state, so the conditions are
    // tested again.
    for (auto& c : colliders)
        if (c && c->InWorld() && !c->AttachedRigidbody()) {
            c->Detach(false);
            c->Attach();
        }
    // Joints come last, when the stray bodies have already been relocated.
    for (auto& j : joints)
        if (j) {
            j->DetachFromWorld();
            j->Attach();
        }
}

void PhysicsWorld::Step(float dt) {
    MigrateStrays();
    for (Rigidbody* body : bodies_) body->PreStep(dt);
    // A rescaled collider may rebuild its shape and, with none left, leave the list.
    for (Collider* c : std::vector<Collider*>(objects_)) c->SyncObject();
    for (Rigidbody* body : bodies_)
        if (!body->Wheels().empty()) WheelCollider::SimulateBody(*body, *this, dt);
    for (Joint* joint : joints_) {
        // An unbuilt joint is tried again in each step until it succeeds; a broken one is left
        // alone.
        if (!joint->Built() && !joint->Broken()) joint->TryBuild(*this);
        if (joint->Built()) joint->PreStep(dt);
    }

    // With 0 substeps allowed Bullet takes one step of exactly dt, with no time carried over and
    // no interpolation between steps.
    world_->stepSimulation(dt, 0, dt);

    for (Rigidbody* body : bodies_) body->PostStep();
    // Breaks are noted now but reported after the contact callbacks, which may destroy a joint;
    // hence the Ref.
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (Joint* joint : joints_) {
        float force = 0.0f;
        if (joint->CheckBreak(force)) broken.emplace_back(joint, force);
    }
    CollectContacts();
    // User code runs from here on and may change bodies_, objects_ and joints_, so the rest works
    // on its own lists.
    contacts_.Dispatch();

    for (auto& [ref, force] : broken) {
        Joint* joint = ref.Get();
        if (!joint || joint->IsDestroyed()) continue;
        SceneObject& object = joint->GetObject();
        // A copy, because a callback may add or remove components; a receiver destroyed by an
        // earlier one is skipped.
        std::vector<Ref<Component>> receivers;
        for (auto& c : object.Components())
            if (!c->IsDestroyed() && dynamic_cast<PhysicsReceiver*>(c.get())) receivers.emplace_back(c.get());
        for (auto& r : receivers)
            if (Component* c = r.Get(); c && !c->IsDestroyed())
                dynamic_cast<PhysicsReceiver*>(c)->OnJointBreak(force);
        if ((joint = ref.Get())) joint->GetRuntime().Destroy(joint);
    }
}

void PhysicsWorld::CollectContacts() {
    int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            // Bullet keeps points for shapes that are close but apart: a gap of 0.004 counts as
            // touching, 0.03 does not, and penetration is negative and counts.
            if (pt.getDistance() > Physics::kContactOffset) continue;
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            Vector3 point = FromBullet((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // This normal points from o1 towards o0, so the impulse passed on is the push c0
            // received.
            Vector3 normal = FromBullet(pt.m_normalWorldOnB);
            contacts_.Observe(*c0, *c1, trigger, point, normal, static_cast<float>(pt.getDistance()),
                              normal * static_cast<float>(pt.getAppliedImpulse()));
        }
    }
    // The ground a wheel stands on counts as touching it.
    for (Rigidbody* body : bodies_)
        for (WheelCollider* wheel : body->Wheels()) {
            Collider* ground = wheel->GroundCollider();
            WheelHit hit;
            if (!ground || !wheel->GetGroundHit(hit)) continue;
            // The pair filter keeps wheels from solid objects, so Bullet has no manifold for this;
            // distance and impulse are given as zero.
            contacts_.Observe(*wheel, *ground, false, hit.point, hit.normal, 0.0f, Vector3::Zero());
        }
}

void PhysicsWorld::DetachAll() {
    contacts_.Clear();
    // Joints go before the bodies their constraints point at. The lists are copied because
    // detaching takes entries out of them.
    auto joints = joints_;
    for (Joint* j : joints) j->DetachFromWorld();
    auto objects = objects_;
    for (Collider* c : objects) c->Detach(false);
    auto bodies = bodies_;
    for (Rigidbody* b : bodies) b->DetachFromWorld();
    joints_.clear();
    objects_.clear();
    bodies_.clear();
}

bool PhysicsWorld::Raycast(const Vector3& from, const Vector3& to, int layerMask, bool hitTriggers,
                           RaycastHit& hit) {
    btVector3 a = ToBullet(from), b = ToBullet(to);
    QueryRay ray(a, b, layerMask, hitTriggers, nullptr);
    world_->rayTest(a, b, ray);
    if (!ray.hasHit()) return false;
    hit = ray.nearest;
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& from, const Vector3& to, int layerMask, bool hitTriggers,
                              std::vector<RaycastHit>& hits) {
    btVector3 a = ToBullet(from), b = ToBullet(to);
    QueryRay ray(a, b, layerMask, hitTriggers, &hits);
    world_->rayTest(a, b, ray);
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
    // A radius of 0 becomes 0.0001, so a point query still has a shape to test.
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCallback callback(probe, layerMask, hitTriggers, out);
    world_->contactTest(&probe, callback);
}

const std::vector<const btCollisionObject*>& PhysicsWorld::WheelGroundCandidates(const Rigidbody& own,
                                                                                 const btVector3& aabbMin,
                                                                                 const btVector3& aabbMax) {
    // The caller gets a reference to this shared buffer, so the list holds until the next call.
    wheelCandidates_.clear();
    WheelGroundCollector collector(own, wheelCandidates_);
    broadphase_->aabbTest(aabbMin, aabbMax, collector);
    return wheelCandidates_;
}

bool PhysicsWorld::WheelRay(const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                            const btVector3& to, int layer, btVector3& point, btVector3& normal,
                            float& fraction, Collider*& collider) {
    WheelRayQuery ray(physics_, layer, from, to);
    for (const btCollisionObject* object : candidates) ray.Test(*object);
    // The output arguments are written on a hit alone.
    if (!ray.collider) return false;
    fraction = static_cast<float>(ray.fraction);
    // On a ray from y 1 to y 0, fraction 0.3 puts the point at y 0.7.
    point = from.lerp(to, ray.fraction);
    normal = ray.normal.length2() > 0 ? ray.normal.normalized() : btVector3(0, 1, 0);
    collider = ray.collider;
    return true;
}

}  // namespace engine

/*
 * Keeps one Bullet world per scene and passes gravity, layer rules, steps and queries on to them.
 * The constructor hands the runtime an attachment that calls Step() in a fixed step and
 * SceneUnloading() before a scene goes. Queries run in the worlds of live scenes and merge their
 * results: Raycast keeps the nearest hit, RaycastAll sorts one joined list, OverlapSphere appends
 * to one. Gravity and the layer matrix are stored here; a change is pushed to the existing worlds,
 * and a world made later reads them from here.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Steps the worlds in every fixed step and frees a scene's world before the scene goes.
class PhysicsStepper : public RuntimeAttachment {
  public:
    explicit PhysicsStepper(Physics& physics) : physics_(physics) {}
    void FixedStep(Runtime&) override { physics_.Step(); }
    void SceneUnloading(Runtime&, Scene& scene) override { physics_.SceneUnloading(scene); }

  private:
    Physics& physics_;
};

// Average leaves the switch and lands on the last return. For 0.6 and 0.2 the modes give: Average
// 0.4, Minimum 0.2, Multiply 0.12, Maximum 0.6.
float Combine(float a, float b, PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return 0.5f * (a + b);
}

const Collider* MaterialOwner(const btCollisionObjectWrapper* wrap) {
    // Compound children carry their collider on the shape; triangles of a mesh do not, so fall
    // back to the object's own collider.
    if (auto* c = static_cast<const Collider*>(wrap->getCollisionShape()->getUserPointer())) return c;
    const btCollisionObject* object = wrap->getCollisionObject();
    // The user index says what the user pointer points at; a body's object holds a Rigidbody
    // there, so the cast is right for collider objects alone.
    if (object->getUserIndex() == kPhysicsColliderObject)
        return static_cast<const Collider*>(object->getUserPointer());
    return nullptr;
}

// Bullet multiplies the two objects' values; we mix per collider, as the reference engine does.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                      const btCollisionObjectWrapper* wrap1, int, int) {
    const Collider* a = MaterialOwner(wrap0);
    const Collider* b = MaterialOwner(wrap1);
    // Bullet has already filled in its own combined values before this callback, and they stay
    // when either side has no collider.
    if (!a || !b) return false;
    const PhysicMaterial& ma = a->Material();
    const PhysicMaterial& mb = b->Material();
    // The higher enum value picks the mode: Minimum against Multiply gives Multiply, so 0.6 and
    // 0.5 mix to 0.3.
    point.m_combinedFriction =
        Combine(ma.dynamicFriction, mb.dynamicFriction, std::max(ma.frictionCombine, mb.frictionCombine));
    point.m_combinedRestitution =
        Combine(ma.bounciness, mb.bounciness, std::max(ma.bounceCombine, mb.bounceCombine));
    return true;
}

}  // namespace

Physics::Physics(Runtime& runtime) : runtime_(runtime) {
    // All bits set lets each layer meet each layer; the array has no initializer, so this must run
    // before the first LayersCollide().
    collisionMask_.fill(~0u);
    gContactAddedCallback = &CombineMaterials;
    runtime_.AddAttachment(std::make_shared<PhysicsStepper>(*this));
}

Physics::~Physics() {
    for (auto& world : worlds_) world->DetachAll();
    worlds_.clear();
}

void Physics::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    for (auto& world : worlds_) world->SetGravity(gravity);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Beyond 0..31 the shifts below would be undefined and the array index out of bounds.
    if (layer1 < 0 || layer1 >= kLayerCount || layer2 < 0 || layer2 >= kLayerCount) {
        runtime_.GetLog().Error("IgnoreLayerCollision: layers must be between 0 and 31 (got " +
                                std::to_string(layer1) + ", " + std::to_string(layer2) + ")");
        return;
    }
    // Both rows change so that the matrix stays symmetric and argument order does not matter:
    // ignoring 3 and 8 clears bit 8 in row 3 and bit 3 in row 8.
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        collisionMask_[layer1] &= ~bit2;
        collisionMask_[layer2] &= ~bit1;
    } else {
        collisionMask_[layer1] |= bit2;
        collisionMask_[layer2] |= bit1;
    }
    // Pairs Bullet already tracks were accepted under the old matrix, so they have to be filtered
    // again.
    for (auto& world : worlds_) world->RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

// Returns a separate list, so worlds_ may grow while a caller loops over it; the worlds sit on the
// heap and keep their addresses.
std::vector<PhysicsWorld*> Physics::LiveWorlds() const {
    std::vector<PhysicsWorld*> out;
    for (auto& world : worlds_)
        if (world->GetScene().IsLive()) out.push_back(world.get());
    return out;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    Vector3 dir = direction.Normalized();
    // Written as a negated test so that a NaN distance is refused too.
    if (dir == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    // An infinite length would turn zero components of dir into NaN in the next line.
    float length = std::min(maxDistance, kMaxRayDistance);
    Vector3 to = origin + dir * length;
    bool found = false;
    // Distances from different worlds compare directly because the ray is the same: 7.5 in one and
    // 4.0 in the next leaves 4.0. On a miss hit stays untouched.
    for (PhysicsWorld* world : LiveWorlds()) {
        RaycastHit candidate;
        if (world->Raycast(origin, to, layerMask, HitTriggers(triggers), candidate) &&
            (!found || candidate.distance < hit.distance)) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !(maxDistance > 0.0f)) return hits;
    Vector3 to = origin + dir * std::min(maxDistance, kMaxRayDistance);
    for (PhysicsWorld* world : LiveWorlds())
        world->RaycastAll(origin, to, layerMask, HitTriggers(triggers), hits);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 delta = end - start;
    float length = delta.Magnitude();
    if (length <= 0.0f) return false;
    return Raycast(start, delta / length, hit, length, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0.0f)) {
        runtime_.GetLog().Error("OverlapSphere: the radius must not be negative");
        return out;
    }
    for (PhysicsWorld* world : LiveWorlds())
        world->OverlapSphere(center, radius, layerMask, HitTriggers(triggers), out);
    return out;
}

PhysicsWorld* Physics::FindWorld(const Scene& scene) const {
    for (auto& world : worlds_)
        if (&world->GetScene() == &scene) return world.get();
    return nullptr;
}

PhysicsWorld& Physics::WorldFor(Scene& scene) {
    if (PhysicsWorld* world = FindWorld(scene)) return *world;
    worlds_.push_back(std::make_unique<PhysicsWorld>(*this, scene));
    return *worlds_.back();
}

void Physics::Step() {
    float dt = runtime_.Clock().FixedDeltaTime();
    // Callbacks may add a world (a collider in a fresh scene); it steps from the next step on.
    for (PhysicsWorld* world : LiveWorlds()) world->Step(dt);
}

void Physics::SceneUnloading(Scene& scene) {
    auto it = std::find_if(worlds_.begin(), worlds_.end(), [&](auto& w) { return &w->GetScene() == &scene; });
    if (it == worlds_.end()) return;
    (*it)->DetachAll();
    // Erased after detaching, so components leave a world that still exists.
    worlds_.erase(it);
}

void Physics::WarnOnce(const std::string& message) {
    // insert() reports whether the text is new; a message with changing numbers in it counts as
    // new each time.
    if (warned_.insert(message).second) runtime_.GetLog().Warning(message);
}

}  // namespace engine

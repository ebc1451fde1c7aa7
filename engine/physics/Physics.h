#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Runtime;
class Scene;

// The physics of one runtime: `runtime.Process<Physics>()`. Each scene with colliders gets its own
// Bullet world, made when its first body or collider appears and freed when the scene unloads.
// Every fixed step of the runtime (after FixedUpdate) steps each world by exactly the fixed delta,
// then sends trigger, collision and joint-break callbacks; time scale 0 runs no fixed steps, so the
// worlds stand still. Queries search the worlds of the live scenes (the active one and the one
// kept across loads).
class Physics {
  public:
    explicit Physics(Runtime& runtime);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    const Vector3& Gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    // Layers 0..31. Ignored pairs neither collide nor report contacts; queries are unaffected.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Fast path for the worlds; layers outside 0..31 count as layer 0.
    bool LayersCollide(int layer1, int layer2) const {
        return (collisionMask_[LayerIndex(layer1)] >> LayerIndex(layer2)) & 1u;
    }

    // What QueryTriggerInteraction::UseGlobal means; false unless set.
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Nearest hit along the ray; an unlimited distance works (it is clamped to kMaxRayDistance).
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                 int layerMask = kAllLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, once each, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = Mathf::Infinity, int layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere; the pointers are borrowed for the current call.
    std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static constexpr float kMaxRayDistance = 1.0e6f;
    // Pairs closer than this count as touching (the reference engine's default contact offset).
    static constexpr float kContactOffset = 0.01f;

    size_t WorldCount() const { return worlds_.size(); }

    // Engine-internal: components find their world here; the runtime steps through Step().
    Runtime& GetRuntime() const { return runtime_; }
    PhysicsWorld* FindWorld(const Scene& scene) const;
    PhysicsWorld& WorldFor(Scene& scene);
    uint64_t NextColliderId() { return ++lastColliderId_; }
    void Step();
    void SceneUnloading(Scene& scene);
    // Logs a warning the first time this exact message comes up, so per-step problems log once.
    void WarnOnce(const std::string& message);

  private:
    static int LayerIndex(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
    bool HitTriggers(QueryTriggerInteraction triggers) const {
        return triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    }
    std::vector<PhysicsWorld*> LiveWorlds() const;

    Runtime& runtime_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, kLayerCount> collisionMask_;
    bool queriesHitTriggers_ = false;
    uint64_t lastColliderId_ = 0;
    std::vector<std::unique_ptr<PhysicsWorld>> worlds_;
    std::unordered_set<std::string> warned_;
};

}  // namespace engine

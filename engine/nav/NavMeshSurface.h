#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"

class dtCrowd;

namespace engine {

class NavMeshAgent;
class Scene;

// The navigation mesh of a scene, baked from its static colliders (enabled, solid, on an active
// object with no Rigidbody above it, on one of LayerMask's layers) on the surface's first frame, once
// the objects the scene's set-up switches on and off are settled; BuildNavMesh() bakes again on
// demand. It moves the scene's NavMeshAgents over the mesh every frame (before the default execution
// order), steering them round each other. One active surface per scene.
class NavMeshSurface : public Behaviour {
  public:
    static constexpr int kExecutionOrder = -200;
    static constexpr int kMaxAgents = 128;

    NavMeshSurface();
    ~NavMeshSurface() override;

    NavMeshBuildSettings& Settings() { return settings_; }
    // The world-space box that is baked; a zero size (the default) bakes round every static collider.
    void SetBounds(const Vector3& center, const Vector3& size);
    int LayerMask() const { return layerMask_; }
    void SetLayerMask(int mask) { layerMask_ = mask; }

    // Bakes now. False, after a warning naming the object and the reason, when nothing walkable came out;
    // the agents then stay where they are with their paths pending.
    bool BuildNavMesh();
    const NavMesh& Mesh() const { return *mesh_; }
    // The active surface of the scene, or nullptr.
    static NavMeshSurface* Of(const Scene& scene);
    // The scene's static colliders as triangles, within the layer mask.
    static NavMeshSourceGeometry CollectStaticGeometry(const Scene& scene, int layerMask);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Drops the mesh and lets go of the agents; enabled again, the surface bakes afresh.
    void OnDisable() override;

    // Engine-internal, for NavMeshAgent.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    dtCrowd* Crowd() const { return crowd_.get(); }

  private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    void JoinAll();

    NavMeshBuildSettings settings_;
    Vector3 boundsCenter_, boundsSize_;
    int layerMask_;
    bool baked_ = false;
    bool started_ = false;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine

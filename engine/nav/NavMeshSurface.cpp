/*
 * Turns the scene's static colliders into a navigation mesh and runs a Detour crowd on it to move
 * the registered agents. The first bake happens in Start, and a surface enabled again bakes in
 * OnEnable. Update then works in three phases: the agents' BeforeStep, the crowd's own step, and
 * the agents' AfterStep. Agents wait in agents_ while there is no crowd and are joined once one
 * exists. They have to leave a crowd before it is freed.
 */
#include "engine/nav/NavMeshSurface.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <string>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Crowds steer agents up to this wide; wider ones still move but see their neighbours late.
constexpr float kCrowdMaxRadius = 3.0f;

// Starts at the object itself and climbs to the root. A disabled Rigidbody does not count, so a
// box under a parent whose body is switched off is still baked.
bool MovesWithBody(const SceneObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* body = t->GetObject().GetComponent<Rigidbody>(); body && body->Enabled()) return true;
    return false;
}

// Spheres and capsules go in as the boxes that enclose them, so the mesh treats their corners as
// solid too. A collider of another type adds nothing.
void AddCollider(NavMeshSourceGeometry& geometry, const Collider& collider) {
    const Matrix4x4 m = collider.GetObject().GetTransform().LocalToWorldMatrix();
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        geometry.AddBox(m, box->Center(), box->Size());
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        geometry.AddMesh(m, mesh->Vertices(), mesh->Indices());
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        const float d = sphere->Radius() * 2.0f;
        geometry.AddBox(m, sphere->Center(), {d, d, d});
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        // The height is never less than the diameter: radius 0.5 and height 0.6 give a cube of 1,
        // while height 2 along Y gives 1 x 2 x 1.
        const float d = capsule->Radius() * 2.0f, h = std::max(d, capsule->Height());
        Vector3 size(d, d, d);
        if (capsule->Direction() == CapsuleCollider::Axis::X) size.x = h;
        if (capsule->Direction() == CapsuleCollider::Axis::Y) size.y = h;
        if (capsule->Direction() == CapsuleCollider::Axis::Z) size.z = h;
        geometry.AddBox(m, capsule->Center(), size);
    }
}

}  // namespace

// Detour has its own allocator, so a crowd from dtAllocCrowd must go back through dtFreeCrowd, not
// delete.
void NavMeshSurface::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavMeshSurface::NavMeshSurface() : layerMask_(kAllLayers), mesh_(std::make_unique<NavMesh>()) {}

// Members go in reverse order of declaration, so the crowd is freed before the mesh it was
// initialised on.
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::SetBounds(const Vector3& center, const Vector3& size) {
    boundsCenter_ = center;
    boundsSize_ = size;
}

NavMeshSurface* NavMeshSurface::Of(const Scene& scene) {
    return scene.FindObjectOfType<NavMeshSurface>();
}

NavMeshSourceGeometry NavMeshSurface::CollectStaticGeometry(const Scene& scene, int layerMask) {
    NavMeshSourceGeometry geometry;
    scene.ForEachObject([&](SceneObject& object) {
        // The layer is cut to 0..31 to keep the shift within an int; layer 3 tests mask bit 8.
        if (object.IsDestroyed() || !object.ActiveInHierarchy() || !(layerMask & (1 << (object.Layer() & 31)))) return;
        // The walk up the parents is done at most once per object, and only when it has a collider
        // that counts.
        bool checkedBody = false, moving = false;
        for (Collider* collider : object.GetComponents<Collider>()) {
            if (!collider->Enabled() || collider->IsTrigger() || collider->IsWheel()) continue;
            if (!checkedBody) {
                moving = MovesWithBody(object);
                checkedBody = true;
            }
            if (!moving) AddCollider(geometry, *collider);
        }
    });
    return geometry;
}

bool NavMeshSurface::BuildNavMesh() {
    // Set before the outcome is known, so a failed bake is not repeated by Start or OnEnable.
    baked_ = true;
    for (const Ref<NavMeshAgent>& agent : agents_)
        if (agent) agent->Leave();
    // The old crowd was initialised with this mesh's Detour data, so it goes before Bake works on
    // the mesh.
    crowd_.reset();
    const NavMeshSourceGeometry geometry = CollectStaticGeometry(GetScene(), layerMask_);
    const Vector3 half = boundsSize_ * 0.5f;
    std::string error;
    if (!mesh_->Bake(geometry, settings_, error, boundsCenter_ - half, boundsCenter_ + half)) {
        GetLog().Warning("NavMeshSurface " + GetObject().Name() + ": no navigation mesh baked: " + error);
        return false;
    }
    crowd_.reset(dtAllocCrowd());
    // A crowd that fails to initialise is dropped, so a non-null crowd_ means one that can be
    // stepped.
    if (!crowd_ || !crowd_->init(kMaxAgents, std::max(settings_.agentRadius, kCrowdMaxRadius), mesh_->Detour())) {
        crowd_.reset();
        GetLog().Error("NavMeshSurface " + GetObject().Name() + ": the agents' crowd could not be made");
        return false;
    }
    // Coarse velocity sampling: enough to steer vans round each other, a fraction of the default's cost.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    // Has to follow init, which fills the slots with Detour's defaults.
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    JoinAll();
    return true;
}

// An agent found here is joined by Register and again by the second loop, so Join has to accept an
// agent that is already in.
void NavMeshSurface::JoinAll() {
    // Agents that came alive before the mesh did.
    for (NavMeshAgent* agent : GetScene().FindObjectsOfType<NavMeshAgent>())
        if (agent->IsActiveAndEnabled()) Register(*agent);
    for (const Ref<NavMeshAgent>& agent : agents_)
        if (agent) agent->Join(*this);
}

// Before Start has run this does nothing, which leaves the first bake to the first frame.
void NavMeshSurface::OnEnable() {
    if (started_ && !baked_) BuildNavMesh();
}

void NavMeshSurface::Start() {
    started_ = true;
    if (!baked_) BuildNavMesh();
}

void NavMeshSurface::Update() {
    if (!crowd_) return;
    std::erase_if(agents_, [](const Ref<NavMeshAgent>& agent) { return !agent; });
    // The loops walk a copy, so an agent registering or unregistering during a step cannot
    // invalidate them.
    const std::vector<Ref<NavMeshAgent>> agents = agents_;
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->BeforeStep();
    const float dt = Clock().DeltaTime();
    // With no game time passed the crowd stands still, yet the agents still get both calls.
    if (dt > 0.0f) crowd_->update(dt, nullptr);
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->AfterStep(dt);
}

void NavMeshSurface::OnDisable() {
    for (const Ref<NavMeshAgent>& agent : agents_)
        if (agent) agent->Leave();
    // JoinAll finds the agents again by searching the scene at the next bake.
    agents_.clear();
    crowd_.reset();
    baked_ = false;
}

void NavMeshSurface::Register(NavMeshAgent& agent) {
    for (const Ref<NavMeshAgent>& known : agents_)
        if (known.Get() == &agent) return;
    // Without a crowd the agent is only remembered; JoinAll joins it after the bake.
    agents_.emplace_back(&agent);
    if (crowd_) agent.Join(*this);
}

void NavMeshSurface::Unregister(NavMeshAgent& agent) {
    std::erase_if(agents_, [&](const Ref<NavMeshAgent>& known) { return !known || known.Get() == &agent; });
}

}  // namespace engine

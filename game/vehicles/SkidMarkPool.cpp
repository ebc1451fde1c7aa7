/*
 * Collects tyre-mark quads in a queue and turns them into one mesh. Add appends and marks the mesh
 * dirty, LateUpdate expires old quads, and Rebuild regenerates the mesh from what is left. The
 * dirty flag lets that work wait until a frame is drawn or GetMesh asks for it. The object is
 * switched on by Add and off again by LateUpdate once the queue is empty.
 */
#include "game/vehicles/SkidMarkPool.h"

#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

// The material counts only when the pool is created; later calls return the existing pool and
// ignore theirs.
SkidMarkPool& SkidMarkPool::Of(engine::Scene& scene, const std::shared_ptr<engine::Material>& material) {
    // Inactive while empty, so it is searched for among the inactive too.
    if (auto* pool = scene.FindObjectOfType<SkidMarkPool>(true)) return *pool;
    engine::SceneObject* o = scene.CreateObject(kObjectName);
    auto* pool = o->AddComponent<SkidMarkPool>();
    // Relies on Awake having already added the MeshRenderer, which is why the object is
    // deactivated only after this.
    o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    o->SetActive(false);
    return *pool;
}

void SkidMarkPool::Awake() {
    engine::SceneObject& o = GetObject();
    mesh_ = std::make_shared<engine::Mesh>("SkidMarks");
    o.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh_);
    o.AddComponent<engine::MeshRenderer>();
}

void SkidMarkPool::Add(const std::array<Vector3, 4>& corners) {
    quads_.push_back({corners, Clock().Time()});
    dirty_ = true;
    // Drawn from this frame on, as a mark object made now would be.
    if (!GetObject().ActiveSelf()) GetObject().SetActive(true);
}

void SkidMarkPool::LateUpdate() {
    const float now = Clock().Time();
    // Quads are added in time order and share one lifetime, so the front is the oldest and the
    // loop can stop at the first one still alive. The small tolerance absorbs float rounding: with
    // a lifetime of 5, a quad goes at an age of about 4.9999.
    while (!quads_.empty() && now - quads_.front().born >= lifetime - 1e-4f) {
        quads_.pop_front();
        dirty_ = true;
    }
    // An emptied queue clears the mesh even without a device. Otherwise, without one, the flag
    // stays set and GetMesh does the work on demand. This has to come before the deactivation
    // below, or the last marks would remain in the mesh.
    if (dirty_ && (quads_.empty() || engine::Renderer::Of(GetObject().GetRuntime()).Device())) Rebuild();
    if (quads_.empty()) GetObject().SetActive(false);
}

const std::shared_ptr<engine::Mesh>& SkidMarkPool::GetMesh() {
    if (dirty_) Rebuild();
    return mesh_;
}

void SkidMarkPool::Rebuild() {
    dirty_ = false;
    if (!mesh_) return;
    if (quads_.empty()) {
        mesh_->Clear();
        return;
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
    vertices.reserve(quads_.size() * 4);
    normals.reserve(quads_.size() * 4);
    uv.reserve(quads_.size() * 4);
    triangles.reserve(quads_.size() * 6);
    for (const Quad& q : quads_) {
        // Index of this quad's first vertex. The second quad has base 4 and gets triangles 4, 5, 6
        // and 6, 7, 4, which share the diagonal between its first and third corners.
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), q.corners.begin(), q.corners.end());
        normals.insert(normals.end(), 4, Vector3::Up());
        uv.insert(uv.end(), {Vector2(1, 0), Vector2(0, 0), Vector2(0, 1), Vector2(1, 1)});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetUv(std::move(uv));
    mesh_->SetTriangles(std::move(triangles));
}

}  // namespace game

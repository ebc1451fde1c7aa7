/*
 * Bakes still meshes into shared ones in the root's local space. A first pass picks the renderers
 * that qualify and appends their geometry to batches keyed by material, layer, shadow switches and
 * ground cell. A second pass turns each batch into a child object of the root. The originals are
 * disabled last, and the scene stays untouched when fewer than two renderers qualify.
 */
#include "engine/render/StaticBatching.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderObjectListener.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

// The bound is exclusive: queue 2499 can be merged, 2500 cannot, even with opaque blending.
constexpr int kTransparentQueue = 2500;

// Materials compare by address, so two equal but separate instances do not share a batch. Map
// order follows those addresses too, so the numbering of the combined objects can differ between
// runs.
struct Key {
    const Material* material;
    int layer;
    bool cast;
    bool receive;
    long cellX, cellZ;
    bool operator<(const Key& o) const {
        return std::tie(material, layer, cast, receive, cellX, cellZ) <
               std::tie(o.material, o.layer, o.cast, o.receive, o.cellX, o.cellZ);
    }
};

struct Batch {
    std::shared_ptr<Material> material;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    // Turns true once a piece brings its own colours; while it is false, the white filler is not
    // handed to the mesh.
    bool coloured = false;
    std::vector<uint32_t> triangles;
};

// Judges the shader left after fallbacks, so the answer depends on the level-of-detail limits at
// the moment of combining.
bool Opaque(ShaderLibrary& library, const Material& material) {
    const Shader* shader = library.Resolve(material.ShaderName());
    if (!shader || shader->IsSkybox() || shader->Blend() != BlendMode::Opaque) return false;
    int queue = material.RenderQueue() >= 0 ? material.RenderQueue() : shader->RenderQueue();
    return queue < kTransparentQueue;
}

}  // namespace

int StaticBatching::Combine(SceneObject& root, float cellSize) {
    if (cellSize <= 0.0f) cellSize = 40.0f;
    ShaderLibrary& library = ShaderLibrary::Of(root.GetRuntime());
    // Geometry is stored relative to the root because the merged objects are parented to it.
    const Matrix4x4 worldToRoot = root.GetTransform().LocalToWorldMatrix().Inverse();
    std::map<Key, Batch> batches;
    std::vector<MeshRenderer*> merged;

    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(false)) {
        // Skipping combined renderers lets Combine run again on the same root without baking an
        // earlier result twice.
        if (!r->IsActiveAndEnabled() || r->IsCombined()) continue;
        SceneObject& object = r->GetObject();
        bool listens = false;
        for (auto& c : object.Components())
            if (dynamic_cast<RenderObjectListener*>(c.get())) listens = true;
        auto* filter = object.GetComponent<MeshFilter>();
        if (listens || !filter || !filter->SharedMesh()) continue;
        const Mesh& mesh = *filter->SharedMesh();
        const auto& materials = r->SharedMaterials();
        if (mesh.SubMeshCount() == 0 || materials.empty() || mesh.Vertices().empty()) continue;
        // Only whole renderers: one with a transparent or missing material keeps drawing itself.
        bool all = materials.size() <= static_cast<size_t>(mesh.SubMeshCount());
        // Every material must pass before anything is appended, so a rejected renderer leaves no
        // partial geometry in a batch.
        for (const auto& m : materials) all = all && m && Opaque(library, *m);
        if (!all) continue;

        const Matrix4x4 toRoot = worldToRoot * object.GetTransform().LocalToWorldMatrix();
        // Normals take the inverse transpose without translation, to stay perpendicular under
        // uneven scale: scale (2, 1, 1) turns (1, 1, 0) into (0.5, 1, 0) before normalizing. If
        // there is no inverse, as with a zero scale, they are copied unrotated.
        Matrix4x4 normalToRoot = toRoot;
        normalToRoot(0, 3) = normalToRoot(1, 3) = normalToRoot(2, 3) = 0.0f;
        Matrix4x4 inverse;
        normalToRoot = normalToRoot.TryInverse(inverse) ? inverse.Transpose() : Matrix4x4::Identity();
        // Negative when an odd number of axes is flipped: scale (-1, 1, 1) mirrors, (-1, -1, 1) is
        // only a rotation.
        const bool mirrored = toRoot.Determinant() < 0.0f;
        const Vector3 centre = r->WorldBounds().center;
        const auto& v = mesh.Vertices();
        const auto& n = mesh.Normals();
        const auto& uv = mesh.Uv();
        const auto& colors = mesh.Colors();
        for (size_t s = 0; s < materials.size(); ++s) {
            // The cell comes from the centre of the renderer's world bounds, so a piece is not cut
            // at cell borders. Floor keeps cells equal around zero: at size 40, x = -5 falls in
            // cell -1 and x = 45 in cell 1, while a bare cast would put -5 in cell 0.
            Key key{materials[s].get(),
                    object.Layer(),
                    r->CastShadows(),
                    r->ReceiveShadows(),
                    static_cast<long>(std::floor(centre.x / cellSize)),
                    static_cast<long>(std::floor(centre.z / cellSize))};
            Batch& batch = batches[key];
            batch.material = materials[s];
            // Must be read before the vertices are appended: with 24 already in the batch, this
            // mesh's index 2 becomes 26. The whole vertex array is copied for each submesh, so
            // that shift is the only remapping needed.
            const uint32_t base = static_cast<uint32_t>(batch.vertices.size());
            for (size_t i = 0; i < v.size(); ++i) {
                batch.vertices.push_back(toRoot.MultiplyPoint3x4(v[i]));
                // Channels that are absent or of the wrong length get filler, keeping one entry
                // per vertex in each array.
                batch.normals.push_back(n.size() == v.size() ? normalToRoot.MultiplyVector(n[i]).Normalized()
                                                             : Vector3::Zero());
                batch.uv.push_back(uv.size() == v.size() ? uv[i] : Vector2::Zero());
                batch.colors.push_back(colors.size() == v.size() ? colors[i] : Color::White());
            }
            batch.coloured = batch.coloured || colors.size() == v.size();
            const auto& tris = mesh.Triangles(static_cast<int>(s));
            // Leftover indices that do not make a full triangle are dropped.
            for (size_t t = 0; t + 2 < tris.size(); t += 3) {
                // A mirrored piece winds the other way round once its mirroring is baked in.
                batch.triangles.push_back(base + tris[t]);
                batch.triangles.push_back(base + (mirrored ? tris[t + 2] : tris[t + 1]));
                batch.triangles.push_back(base + (mirrored ? tris[t + 1] : tris[t + 2]));
            }
        }
        merged.push_back(r);
    }
    // This counts renderers, not shared batches: two pieces with different keys still go on, each
    // into its own combined mesh.
    if (merged.size() < 2) return 0;

    int index = 0;
    for (auto& [key, batch] : batches) {
        auto mesh = std::make_shared<Mesh>("Combined Mesh (" + root.Name() + ") " + std::to_string(index));
        mesh->SetVertices(std::move(batch.vertices));
        mesh->SetNormals(std::move(batch.normals));
        mesh->SetUv(std::move(batch.uv));
        if (batch.coloured) mesh->SetColors(std::move(batch.colors));
        mesh->SetTriangles(std::move(batch.triangles));
        SceneObject* holder = root.GetScene().CreateObject(
            "Combined Mesh (" + root.Name() + ") " + std::to_string(index++), &root.GetTransform());
        holder->SetLayer(key.layer);
        holder->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = holder->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(batch.material);
        renderer->SetCastShadows(key.cast);
        renderer->SetReceiveShadows(key.receive);
        renderer->SetCombined(true);
    }
    for (MeshRenderer* r : merged) r->SetEnabled(false);
    return static_cast<int>(merged.size());
}

}  // namespace engine

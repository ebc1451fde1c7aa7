/*
 * Collects mesh pieces sorted by material and turns them into one scene object. A material's place
 * in materials_ is also its submesh number, which is what lets Emit hand the list straight to the
 * renderer.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::models {

engine::MeshBuilder& ModelBuilder::With(const std::shared_ptr<engine::Material>& material) {
    // Compares pointers, not looks: two equal-looking materials get separate submeshes.
    auto it = std::find(materials_.begin(), materials_.end(), material);
    if (it == materials_.end()) {
        materials_.push_back(material);
        // push_back may move the storage, so the iterator is taken afresh.
        it = materials_.end() - 1;
    }
    builder_.SetSubmesh(static_cast<int>(it - materials_.begin()));
    return builder_;
}

engine::SceneObject* ModelBuilder::Emit(engine::SceneObject& parent, const std::string& name) const {
    if (builder_.Empty()) return nullptr;
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o->AddComponent<engine::MeshFilter>()->SetSharedMesh(builder_.Build(name));
    // A material picked but never given a piece draws nothing; its submesh stays empty.
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials_);
    return o;
}

}  // namespace content::models

/*
 * Keeps the runtime's Renderer informed of which mesh renderers are enabled, and works out world
 * bounds from the MeshFilter beside them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

Bounds MeshRenderer::WorldBounds() const {
    // Looked up afresh on each call, so a swapped mesh counts at once.
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) return Bounds(GetTransform().Position(), Vector3::Zero());
    return filter->SharedMesh()->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() {
    Renderer::Of(GetRuntime()).Register(this);
}

void MeshRenderer::OnDisable() {
    Renderer::Of(GetRuntime()).Unregister(this);
}

}  // namespace engine

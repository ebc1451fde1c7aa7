/*
 * Applies enableMeshes to the renderers only in a frame where it differs from the value last
 * applied.
 */
#include "game/world/MeshesDisabler.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MeshesDisabler::Start() {
    // The starting value counts as already applied, so renderers stay untouched until the first
    // change.
    prevState = enableMeshes;
}

void MeshesDisabler::Update() {
    if (!IsStateChanged()) return;
    GetLog().Info("Navmeshes len:" + std::to_string(navMeshes.size()));
    for (const auto& o : navMeshes)
        if (o)
            for (engine::MeshRenderer* r : o->GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(enableMeshes);
    prevState = enableMeshes;
}

}  // namespace game

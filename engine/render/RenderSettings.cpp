/*
 * Looks up a scene's settings component; Of adds an object carrying one when the search fails,
 * while Find just returns nullptr.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace engine {

RenderSettings& RenderSettings::Of(Scene& scene) {
    if (auto* found = scene.FindObjectOfType<RenderSettings>(true)) return *found;
    return *scene.CreateObject("RenderSettings")->AddComponent<RenderSettings>();
}

const RenderSettings* RenderSettings::Find(const Scene& scene) {
    return scene.FindObjectOfType<RenderSettings>(true);
}

}  // namespace engine

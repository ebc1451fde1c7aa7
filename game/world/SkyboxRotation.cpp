/*
 * Start takes the sky's current angle as the base; Update adds to that running value and writes it
 * back to the material.
 */
#include "game/world/SkyboxRotation.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace game {

void SkyboxRotation::Start() {
    const auto& sky = engine::RenderSettings::Of(GetScene()).Skybox();
    haveSky_ = sky != nullptr;
    if (!haveSky_) {
        GetLog().Warning("SkyboxRotation " + GetObject().Name() + ": the scene has no sky to turn");
        return;
    }
    StartingRotation = sky->GetFloat("_Rotation");
}

void SkyboxRotation::Update() {
    if (!haveSky_) return;
    // Fetched again each frame, because the scene's sky may be replaced or removed after Start.
    const auto& sky = engine::RenderSettings::Of(GetScene()).Skybox();
    if (!sky) return;
    StartingRotation += RotationSpeed * Clock().DeltaTime();
    sky->SetFloat("_Rotation", StartingRotation);
}

}  // namespace game

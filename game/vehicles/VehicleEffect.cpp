#include "game/vehicles/VehicleEffect.h"

#include "engine/core/SceneObject.h"

namespace game {

void VehicleEffect::StartBlinking() {
    // One routine at most: a second start would leave the first flipping the meshes for ever.
    if (blink_) StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
}

void VehicleEffect::StopBlinking() {
    if (blink_) StopRoutine(blink_);
    blink_ = {};
    for (const auto& mesh : Meshes)
        if (mesh) mesh->SetActive(true);
}

engine::Routine VehicleEffect::Blink() {
    while (true) {
        co_await engine::Seconds(kBlinkSeconds);
        for (const auto& mesh : Meshes)
            if (mesh) mesh->SetActive(value);
        value = !value;
    }
}

}  // namespace game

#include "game/world/ReflectionCameraControl.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/world/MirrorReflectionState.h"

namespace game {

namespace {
void TargetSharedTexture(ReflectionCameraControl& control) {
    auto& shared = control.GetRuntime().Process<MirrorReflectionState>().m_ReflectionTexture;
    if (auto* camera = control.GetComponent<engine::Camera>(); camera && shared)
        camera->SetTargetTexture(shared);
}
}  // namespace

void ReflectionCameraControl::OnPreRender() {
    engine::Graphics::SetInvertCulling(GetRuntime(), true);
    // Set before as well as after: a new camera's first picture would otherwise go to the screen.
    TargetSharedTexture(*this);
}

void ReflectionCameraControl::OnPostRender() {
    TargetSharedTexture(*this);
    engine::Graphics::SetInvertCulling(GetRuntime(), false);
}

void ReflectionCameraControl::OnDestroy() {
    engine::Graphics::SetInvertCulling(GetRuntime(), false);
}

}  // namespace game

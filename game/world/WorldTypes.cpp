#include "game/world/WorldTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/FrameCount.h"
#include "game/world/MirrorReflection.h"
#include "game/world/ReflectionCameraControl.h"
#include "game/world/ScreenShotScript.h"

namespace game {

void RegisterWorldTypes(engine::TypeRegistry& registry) {
    registry.Register<MirrorReflection>("MirrorReflection");
    registry.Register<ReflectionCameraControl>("ReflectionCameraControl");
    registry.Register<ScreenShotScript>("ScreenShotScript")
        .Message("TakeScreenShot", &ScreenShotScript::TakeScreenShot);
    registry.Register<FrameCount>("FrameCount").Message("GetFrameCount", &FrameCount::GetFrameCount);
}

}  // namespace game

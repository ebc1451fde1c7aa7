#include "game/ui/effects/UiEffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace game {

void RegisterUiEffectsTypes(engine::TypeRegistry& registry) {
    registry.Register<HDK_UIFade>("HDK_UIFade")
        .Message("FadeIn", &HDK_UIFade::FadeIn)
        .Message("FadeOut", &HDK_UIFade::FadeOut);
}

}  // namespace game

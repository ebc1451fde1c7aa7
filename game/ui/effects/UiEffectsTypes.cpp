/*
 * Ties the effect behaviours to string names in the type registry, and some of their methods to
 * message names, so that both can be reached without the C++ type.
 */
#include "game/ui/effects/UiEffectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/effects/FadeInOut.h"
#include "game/ui/effects/FadeInOutAdvanced.h"
#include "game/ui/effects/FontAwesomePresentation.h"
#include "game/ui/effects/HDK_UIFade.h"
#include "game/ui/effects/ImageAlphaHitThreshold.h"
#include "game/ui/effects/ScaleUpDown.h"

namespace game {

void RegisterUiEffectsTypes(engine::TypeRegistry& registry) {
    // The strings are keys separate from the C++ identifiers: renaming a class or method does not
    // change its key, while editing a key cuts off whatever still uses the old one.
    registry.Register<HDK_UIFade>("HDK_UIFade")
        .Message("FadeIn", &HDK_UIFade::FadeIn)
        .Message("FadeOut", &HDK_UIFade::FadeOut);
    registry.Register<FadeInOut>("FadeInOut")
        .Message("FadeIn", &FadeInOut::FadeIn)
        .Message("FadeOut", &FadeInOut::FadeOut);
    registry.Register<FadeInOutAdvanced>("FadeInOutAdvanced")
        .Message("FadeInOut", &FadeInOutAdvanced::FadeInOut)
        .Message("FadeOutIn", &FadeInOutAdvanced::FadeOutIn);
    // This type and the next two take no messages; the methods they declare are lifecycle
    // overrides such as Start and Update.
    registry.Register<ScaleUpDown>("ScaleUpDown");
    registry.Register<ObjectScaleAnimation>("ObjectScaleAnimation");
    registry.Register<ImageAlphaHitThreshold>("ImageAlphaHitThreshold");
    registry.Register<FontAwesomePresentation>("FontAwesomePresentation")
        .Message("RefreshIcons", &FontAwesomePresentation::RefreshIcons)
        .Message("ResetIconsPaging", &FontAwesomePresentation::ResetIconsPaging)
        .Message("RefreshAll", &FontAwesomePresentation::RefreshAll);
}

}  // namespace game

/*
 * Ties the UI sound behaviours to string names in the type registry, and the methods that controls
 * may trigger to message names.
 */
#include "game/ui/sound/UiSoundTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/sound/ButtonClickSound.h"
#include "game/ui/sound/SelectableSoundHandler.h"
#include "game/ui/sound/SoundController.h"
#include "game/ui/sound/SoundManagerListener.h"
#include "game/ui/sound/StoredVolume.h"

namespace game {

void RegisterUiSoundTypes(engine::TypeRegistry& registry) {
    registry.Register<ButtonClickSound>("ButtonClickSound");
    // The class adds nothing to ButtonClickSound but is a distinct type, so it needs a key of its
    // own.
    registry.Register<SelectableSoundHandler>("SelectableSoundHandler");
    registry.Register<SoundController>("SoundController")
        .Message("ButtonClick", &SoundController::ButtonClick);
    registry.Register<SoundManagerListener>("SoundManagerListener");
    // Both methods are inherited, so these pointers have the type of StoredVolume members; Message
    // has to accept a pointer to a base class member here.
    registry.Register<EffectsVolume>("EffectsVolume")
        .Message("SetValue", &EffectsVolume::SetValue)
        .Message("ResetToDefault", &EffectsVolume::ResetToDefault);
    registry.Register<BackgroundMusicVolume>("BackgroundMusicVolume")
        .Message("SetValue", &BackgroundMusicVolume::SetValue)
        .Message("ResetToDefault", &BackgroundMusicVolume::ResetToDefault);
}

}  // namespace game

#include "game/ui/sound/StoredVolume.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Slider.h"

namespace game {

void StoredVolume::Start() {
    const float stored = GetRuntime().Store().GetFloat(storeKey_, 0.0f);
    // Without notifying: the slider's change handler would store the value a second time.
    if (Slide) Slide->SetValueWithoutNotify(stored);
    SetValue();
}

void StoredVolume::SetValue() {
    engine::KeyValueStore& store = GetRuntime().Store();
    if (Slide) store.SetFloat(storeKey_, Slide->Value());
    const float value = store.GetFloat(storeKey_, 0.0f);
    if (!Mixer) {
        if (!warnedNoMixer_) {
            warnedNoMixer_ = true;
            GetLog().Warning("No audio mixer for \"" + mixerParameter_ + "\"; the volume is stored only");
        }
        return;
    }
    Mixer->SetFloat(mixerParameter_, value);
}

void StoredVolume::ResetToDefault() {
    if (Slide)
        Slide->SetValueWithoutNotify(0.0f);
    else
        GetRuntime().Store().SetFloat(storeKey_, 0.0f);  // no slider to carry the default into the store
    SetValue();
}

}  // namespace game

/*
 * Attaches one shared play function to the change event of each supported control found on the
 * object, then builds the audio source that function uses. The handlers reach the source through
 * the behaviour, so they can be attached before it exists.
 */
#include "game/ui/sound/ButtonClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

void ButtonClickSound::Start() {
    // The handlers hold a handle, not this: a control may outlive the behaviour.
    engine::Ref<ButtonClickSound> self = this;
    auto play = [self] {
        if (self) self->PlayClick();
    };
    if (auto* button = GetComponent<engine::Button>()) {
        // The callback set before Start is moved out and captured by value, so it runs first and
        // the click follows. Calling Action itself from the new function would recurse without
        // end, since Action now holds that function.
        std::function<void()> previous = std::move(Action);
        Action = [previous, play] {
            if (previous) previous();
            play();
        };
        button->OnClick().AddListener(Action);
    }
    if (auto* dropdown = GetComponent<engine::Dropdown>())
        dropdown->OnValueChanged().AddListener([play](int) { play(); });
    if (auto* slider = GetComponent<engine::Slider>())
        slider->OnValueChanged().AddListener([play](float) { play(); });
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->OnValueChanged().AddListener([play](bool) { play(); });

    // Until Audio is set at the end, PlayClick finds an empty reference and does nothing.
    auto* source = GetObject().AddComponent<engine::AudioSource>();
    source->SetClip(Clip);
    source->SetSpatialBlend(0.0f);
    source->SetOutputAudioMixerGroup(Mixer);
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    Audio = source;
}

void ButtonClickSound::PlayClick() {
    // A missing clip is silence, not a warning on every tap.
    if (Audio && Audio->Clip()) Audio->Play();
}

}  // namespace game

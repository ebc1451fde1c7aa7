/*
 * Sets up what a menu screen needs for sound: the shared button click, the looping music, the
 * stored volumes and the panel that changes them. MenuAudio and VolumePanel each create their own
 * pair of volume components, and both pairs work on the mixer from KIROUtility; only the panel's
 * pair is tied to sliders. Moving a slider calls SetValue on its volume component, while
 * SliderReadout refreshes the number beside it. ClickOnEveryButton takes the controller from
 * SharedClickSound and should run once a screen's buttons, the panel's included, have been built.
 */
#include "content/scenes/MenuSound.h"

#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuSettings.h"
#include "game/ui/animation/UIViewAnimationEvents.h"
#include "game/ui/sound/KIROUtility.h"
#include "game/ui/sound/SoundController.h"
#include "game/ui/sound/SoundManagerListener.h"
#include "game/ui/sound/StoredVolume.h"

namespace content::parts {

namespace {
constexpr const char* kClickObjectName = "ButtonClickSound";

// Keeps a slider's readout current while it shows: the slider is also moved by the stored value when
// the panel first opens and by its reset, neither of which tells anyone.
class SliderReadout : public engine::Behaviour {
  public:
    engine::Ref<game::SliderValueText> Text;
    // Refreshes every frame instead of listening to the slider, and in LateUpdate so that changes
    // made in the same frame's Update are already in.
    void LateUpdate() override {
        if (Text) Text->Refresh();
    }
};
}  // namespace

engine::Ref<game::SoundController> SharedClickSound(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    engine::SceneObject* manager = game::KIROUtility::GetSoundManagerObject(runtime);
    // SoundManagerListener doubles as the mark that the manager is set up, so repeated calls from
    // other scenes do not add a second AudioListener.
    if (!manager->GetComponent<game::SoundManagerListener>()) {
        manager->AddComponent<engine::AudioListener>();
        manager->AddComponent<game::SoundManagerListener>();
    }
    // A controller made by an earlier call is returned as it is; its clip and mixer group are not
    // set again.
    if (engine::Transform* existing = manager->GetTransform().Find(kClickObjectName))
        if (auto* controller = existing->GetObject().GetComponent<game::SoundController>()) return controller;
    // Created in the manager's own scene and under its transform, not in the scene passed in, so
    // the click lives as long as the manager does.
    engine::SceneObject* o = manager->GetScene().CreateObject(kClickObjectName, &manager->GetTransform());
    auto* controller = o->AddComponent<game::SoundController>();
    controller->ButtonAudioClip = game::KIROUtility::GetButtonClickDefaultAudioClip(runtime);
    controller->ButtonAudioMixerGroup = game::KIROUtility::GetDefaultAudioMixerGroupEffects(runtime);
    return controller;
}

void MenuAudio(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    engine::SceneObject* audio = scene.CreateObject("MenuAudio");
    std::shared_ptr<engine::AudioMixer> mixer = game::KIROUtility::GetDefaultAudioMixer(runtime);
    // These two have a mixer but no slider; the ones in VolumePanel get both.
    audio->AddComponent<game::EffectsVolume>()->Mixer = mixer;
    audio->AddComponent<game::BackgroundMusicVolume>()->Mixer = mixer;

    // Set up while inactive, so the source starts playing as it is first enabled.
    engine::SceneObject* musicObject = scene.CreateObject("BackgroundMusic", &audio->GetTransform());
    musicObject->SetActive(false);
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    music->SetOutputAudioMixerGroup(game::KIROUtility::GetDefaultAudioMixerGroupMusic(runtime));
    music->SetLoop(true);
    music->SetSpatialBlend(0.0f);
    // A missing clip leaves the screen quiet; the resources have said so already.
    music->SetClip(game::KIROUtility::GetBackgroundMusicDefaultAudioClip(runtime));
    // With no clip, play on awake is off and activating the object below starts nothing.
    music->SetPlayOnAwake(music->Clip() != nullptr);
    musicObject->SetActive(true);
}

engine::SceneObject& VolumePanel(engine::SceneObject& ui) {
    using engine::Color;
    using engine::Vector2;
    using namespace widgets;
    engine::Runtime& runtime = ui.GetScene().GetRuntime();
    // The sliders draw with the card sprite by name, so the pictures are registered before any
    // widget is built.
    art::EnsureMenuArt(runtime);

    // A dimmed screen that takes every tap, with the card in the middle.
    engine::SceneObject& panel = Child(ui, "VolumePanel");
    panel.AddComponent<engine::RectTransform>()->Stretch();
    StyledImage(panel, record::kDim);
    FadeInOut(panel);
    engine::SceneObject& card = Child(panel, "VolumeCard");
    Place(card, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(640.0f, 400.0f));
    Card(card, Color(0.10f, 0.16f, 0.30f, 1.0f));
    PopIn(card);
    // The face stops short of the card's bottom edge, which leaves a strip of the darker card
    // showing as its thickness. The title, rows and buttons are all children of the face.
    engine::SceneObject& face = Face(card, "Face", Color(0.17f, 0.27f, 0.46f, 1.0f));
    engine::SceneObject& title = Child(face, "Title");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -24.0f), Vector2(600.0f, 56.0f));
    Title(title, "SOUND", TitleScale::Dialogue);

    std::shared_ptr<engine::AudioMixer> mixer = game::KIROUtility::GetDefaultAudioMixer(runtime);
    // Builds one line of the panel and binds it to its volume component; y is the line's centre,
    // measured from the top of the face. Across, from the middle, the label covers -284 to -140,
    // the value -136 to -32 and the slider -26 to 284, so the columns do not touch. Capturing by
    // reference is fine here because row is only called before VolumePanel returns.
    auto row = [&](const char* label, const char* sliderName, float y, const Color& fill,
                   game::StoredVolume& volume) {
        engine::SceneObject& text = Child(face, std::string(sliderName) + "Label");
        Place(text, Vector2(0.5f, 1.0f), Vector2(0.0f, 0.5f), Vector2(-284.0f, y), Vector2(144.0f, 48.0f));
        Caption(text, "Caption", label, 26, Color(0.85f, 0.90f, 0.97f, 1.0f), false)
            .SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Slider& slider = TrackSlider(face, sliderName, fill, -80.0f, 0.0f);
        // Whole numbers from -80 to 0 give 81 positions, one decibel apart.
        slider.SetWholeNumbers(true);
        Place(slider.GetObject(), Vector2(0.5f, 1.0f), Vector2(1.0f, 0.5f), Vector2(284.0f, y),
              Vector2(310.0f, 48.0f));
        // The level in decibels beside the slider, as the slider moves.
        engine::SceneObject& value = Child(face, std::string(sliderName) + "Value");
        Place(value, Vector2(0.5f, 1.0f), Vector2(0.0f, 0.5f), Vector2(-136.0f, y), Vector2(104.0f, 48.0f));
        engine::Text& valueText = StyledText(value, "", record::kLabel);
        valueText.SetFontSize(22);
        valueText.SetAlignment(engine::TextAnchor::MiddleRight);
        auto* shown = value.AddComponent<game::SliderValueText>();
        shown->Postfix = " dB";
        shown->SliderValue = &slider;
        value.AddComponent<SliderReadout>()->Text = shown;
        volume.Mixer = mixer;
        volume.Slide = &slider;
        engine::Ref<game::StoredVolume> handle = &volume;
        // The listener outlives this call, so it holds its own copy of the handle and checks it on
        // each change. The float is ignored: the component was given the slider itself through
        // Slide.
        slider.OnValueChanged().AddListener([handle](float) {
            if (handle) handle->SetValue();
        });
    };
    // Both live on the panel, and row fills in their Mixer and Slide, so neither is complete until
    // its row call below.
    auto* effects = panel.AddComponent<game::EffectsVolume>();
    auto* music = panel.AddComponent<game::BackgroundMusicVolume>();
    row("EFFECTS", "EffectsVolumeSlider", -130.0f, Color(1.0f, 0.67f, 0.15f, 1.0f), *effects);
    row("MUSIC", "MusicVolumeSlider", -210.0f, Color(0.10f, 0.75f, 0.70f, 1.0f), *music);

    engine::Ref<game::EffectsVolume> effectsRef = effects;
    engine::Ref<game::BackgroundMusicVolume> musicRef = music;
    engine::Button& reset =
        PushButton(face, "VolumeResetButton", "RESET", 24, Color(0.30f, 0.42f, 0.62f, 1.0f),
                   Color(0.18f, 0.27f, 0.42f, 1.0f), [effectsRef, musicRef] {
                       // Resets through the components, so the stored volume is involved and not
                       // just the slider's position.
                       if (effectsRef) effectsRef->ResetToDefault();
                       if (musicRef) musicRef->ResetToDefault();
                   });
    // Pivots on facing edges put this button at -215 to -15 and the close button at 15 to 215, a
    // gap of 30 about the middle.
    Place(reset.GetObject(), Vector2(0.5f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-15.0f, 30.0f),
          Vector2(200.0f, 68.0f));
    engine::Ref<engine::SceneObject> panelRef = &panel;
    engine::Button& close =
        PushButton(face, "VolumeCloseButton", "DONE", 24, Color(0.36f, 0.80f, 0.22f, 1.0f),
                   Color(0.20f, 0.52f, 0.12f, 1.0f), [panelRef] {
                       if (panelRef) game::HideView(*panelRef);
                   });
    Place(close.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.0f, 0.0f), Vector2(15.0f, 30.0f),
          Vector2(200.0f, 68.0f));

    // Hidden last, once everything is built. FadeInOut set the view to show on enable, so
    // activating the panel is enough to open it with its animation.
    panel.SetActive(false);
    return panel;
}

void ClickOnEveryButton(engine::SceneObject& ui, engine::Ref<game::SoundController> click) {
    // Each call adds a listener without looking for an earlier one, so call it once per screen or
    // a press clicks twice. The controller is checked on every press, so a null one means silent
    // buttons.
    for (engine::Button* button : ui.GetComponentsInChildren<engine::Button>(true))
        button->OnClick().AddListener([click] {
            if (click) click->ButtonClick();
        });
}

}  // namespace content::parts

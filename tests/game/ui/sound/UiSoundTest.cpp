/*
 * Checks the menus' sound from the resources up to whole scenes. Clips and mixer groups are
 * fetched through one utility and handed to components, which get their audio source during the
 * first frame; that is why fields are filled in first and a frame is run before the source is
 * looked at. Volumes travel from a slider through a listener into the store and the mixer, and
 * after a restart from the store back to the mixer and slider. The later tests drive the real main
 * menu by clicking its buttons by name. Log lines serve as evidence where nothing audible can be
 * observed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/sound/ButtonClickSound.h"
#include "game/ui/sound/KIROUtility.h"
#include "game/ui/sound/SoundController.h"
#include "game/ui/sound/StoredVolume.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using game::KIROUtility;

// Adds to the shell fixture a way to run without sound resources, an exact search of the log and a
// short way to make objects in the active scene. The volume tests build on it as well.
class UiSoundTest : public testing_support::ShellFixture {
  protected:
    // A runtime whose content has no resources at all: every clip and the mixer are missing.
    void WithoutSoundResources() {
        auto options = testing_support::TestRuntimeOptions();
        options.contentDir = empty_.Path();
        Restart(options);
    }
    // Matches a whole message, not a part of one, so a longer line that merely contains the text
    // doesn't count.
    bool LoggedLine(const std::string& line) {
        const auto& m = Logged().Messages();
        return std::find(m.begin(), m.end(), line) != m.end();
    }
    SceneObject* Make(const std::string& name) { return ActiveScene().CreateObject(name); }

    // Nothing is written here during a test, so lookups made after the restart find neither clips
    // nor a mixer.
    testing_support::TempDir empty_{"dd-no-sounds"};
};

TEST_F(UiSoundTest, TheShippedClipsAndMixerAreTheOnesTheMenusAskFor) {
    std::shared_ptr<AudioClip> click = KIROUtility::GetButtonClickDefaultAudioClip(Rt());
    ASSERT_NE(click, nullptr);
    EXPECT_GT(click->Length(), 0.02f);
    EXPECT_LT(click->Length(), 0.15f);  // a tap, not a jingle

    std::shared_ptr<AudioClip> music = KIROUtility::GetBackgroundMusicDefaultAudioClip(Rt());
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->Length(), 3.0f);
    // Loud enough to hear, soft enough to sit under the clicks; the ends meet, so the loop has no seam.
    const std::vector<float>& s = music->Data();
    // The peak is taken over the samples of all channels together, by absolute value, so a
    // negative swing counts as much as a positive one.
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.6f);
    const size_t ch = static_cast<size_t>(music->Channels());
    float steepest = 0.0f;
    // Samples of the channels are interleaved, so the previous sample of the same channel lies ch
    // places back: with two channels s[2] is compared with s[0] and s[3] with s[1]. Starting at ch
    // keeps the index from going below zero.
    for (size_t i = ch; i < s.size(); ++i) steepest = std::max(steepest, std::fabs(s[i] - s[i - ch]));
    // The jump from the last frame back to the first, taken on the first channel, may be no larger
    // than the steepest step inside the clip. A larger one would be heard as a click on each pass
    // of the loop.
    EXPECT_LE(std::fabs(s[0] - s[s.size() - ch]), steepest);

    auto effects = KIROUtility::GetDefaultAudioMixerGroupEffects(Rt());
    auto musicGroup = KIROUtility::GetDefaultAudioMixerGroupMusic(Rt());
    ASSERT_TRUE(effects && musicGroup);
    EXPECT_EQ(effects->Path(), "Master/Effects");
    EXPECT_EQ(musicGroup->Path(), "Master/Music");
    EXPECT_TRUE(LoggedLine("Got Audio Mixer"));
    auto mixer = KIROUtility::GetDefaultAudioMixer(Rt());
    // The comparison covers order and number too, so a further exposed parameter in the mixer
    // makes this fail.
    EXPECT_EQ(mixer->ExposedParameters(), (std::vector<std::string>{"EffectsVolume", "MusicVolume"}));
    EXPECT_EQ(effects->Mixer(), mixer);  // one mixer per process, whoever asks

    // A name that matches no group: nothing, and still the mixer was found.
    Logged().Clear();
    EXPECT_EQ(KIROUtility::GetDefaultAudioMixerGroupWithGroupName(Rt(), "Voices"), nullptr);
    EXPECT_TRUE(LoggedLine("Got Audio Mixer"));
}

TEST_F(UiSoundTest, MissingClipsAndMixerAreLoggedAndTheControlsStaySilent) {
    // The restart has to come before the scene is opened, so that the menu is built from the empty
    // content.
    WithoutSoundResources();
    Open("MainMenu");
    EXPECT_EQ(KIROUtility::GetButtonClickDefaultAudioClip(Rt()), nullptr);
    EXPECT_EQ(KIROUtility::GetBackgroundMusicDefaultAudioClip(Rt()), nullptr);
    EXPECT_EQ(KIROUtility::GetDefaultAudioMixerGroupEffects(Rt()), nullptr);
    EXPECT_TRUE(LoggedLine("No Audio Mixer Found"));

    // The main menu still works: its buttons click silently and lead on.
    RunFrames(2);
    Click("StartButton");
    EXPECT_GT(RunUntilScene("LevelSelection"), 0);

    auto* silent = Make("Silent")->AddComponent<game::SoundController>();
    RunFrames(1);
    EXPECT_FALSE(silent->ButtonAudioSource);
    // Two clicks, but one warning is expected below: the missing clip is reported once for the
    // component, not once for each click.
    silent->ButtonClick();
    silent->ButtonClick();
    int warnings = 0;
    for (const auto& e : Logged().Entries())
        if (e.message.find("\"Silent\" has no click clip") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    // (The ad settings, also missing from this content, report their own errors.)
    for (const std::string& problem : Problems())
        for (const char* word : {"Audio", "audio", "Sound", "sound", "Mixer", "mixer"})
            EXPECT_EQ(problem.find(word), std::string::npos) << problem;
}

TEST_F(UiSoundTest, TheSoundControllerPlaysItsClickThroughItsGroup) {
    Open("MainMenu");
    auto* controller = Make("Clicks")->AddComponent<game::SoundController>();
    // Clip and group are set before the first frame, because the source that appears in that frame
    // is expected to have the group already.
    controller->ButtonAudioClip = KIROUtility::GetButtonClickDefaultAudioClip(Rt());
    controller->ButtonAudioMixerGroup = KIROUtility::GetDefaultAudioMixerGroupEffects(Rt());
    RunFrames(1);
    ASSERT_TRUE(controller->ButtonAudioSource);
    AudioSource& source = *controller->ButtonAudioSource;
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Loop());
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_EQ(source.OutputAudioMixerGroup(), controller->ButtonAudioMixerGroup);
    controller->ButtonClick();
    EXPECT_TRUE(source.IsPlaying());
    // The wait is twice the 0.15 s that the shipped clip has to stay under, so a source that
    // played once has finished and a looping one would still be heard.
    RunSeconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());  // once, not looping
}

TEST_F(UiSoundTest, ButtonClickSoundClicksForEveryControlOnItsObject) {
    Open("MainMenu");
    SceneObject* o = Make("Everything");
    auto* button = o->AddComponent<Button>();
    auto* toggle = o->AddComponent<Toggle>();
    auto* slider = o->AddComponent<Slider>();
    auto* sound = o->AddComponent<game::ButtonClickSound>();
    int earlier = 0;
    // Set before the first frame, so the component finds an action already there. The counter
    // shows that hooking up the sound keeps that action.
    sound->Action = [&earlier] { ++earlier; };
    sound->Clip = KIROUtility::GetButtonClickDefaultAudioClip(Rt());
    sound->Mixer = KIROUtility::GetDefaultAudioMixerGroupEffects(Rt());
    RunFrames(1);
    ASSERT_TRUE(sound->Audio);
    AudioSource& audio = *sound->Audio;
    EXPECT_EQ(audio.SpatialBlend(), 0.0f);
    EXPECT_EQ(audio.OutputAudioMixerGroup(), sound->Mixer);
    EXPECT_FALSE(audio.IsPlaying());

    // situation -> the click plays, once per change
    struct Row {
        const char* what;
        std::function<void()> act;
    };
    // The rows run in this order on the same controls. Both toggle rows invert the present state,
    // so together they cover both directions, and the slider row needs a value that differs from
    // the slider's current one to count as a change.
    const Row rows[] = {
        {"button clicked -> click, and the earlier action still runs", [&] { button->Click(); }},
        {"toggle switched off -> click", [&] { toggle->SetIsOn(!toggle->IsOn()); }},
        {"toggle switched back on -> click", [&] { toggle->SetIsOn(!toggle->IsOn()); }},
        {"slider moved -> click", [&] { slider->SetValue(0.5f); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Silences the click of the row before; otherwise a source still playing from there would
        // let this row pass without any sound of its own.
        audio.Stop();
        row.act();
        EXPECT_TRUE(audio.IsPlaying());
    }
    // Just the first row clicks the button, so the action must have run once; the toggle and
    // slider sounds don't run it.
    EXPECT_EQ(earlier, 1);
}

TEST_F(UiSoundTest, ButtonClickSoundWithoutClipOrGroupStaysQuiet) {
    Open("MainMenu");
    SceneObject* o = Make("Quiet");
    auto* button = o->AddComponent<Button>();
    auto* sound = o->AddComponent<game::ButtonClickSound>();
    RunFrames(1);
    // The source is made even when there is no clip to play, so what follows tests silence and not
    // a missing source.
    ASSERT_TRUE(sound->Audio);
    EXPECT_EQ(sound->Audio->OutputAudioMixerGroup(), nullptr);
    // The button accepts the click, which shows that the silence comes from the missing clip and
    // not from a button that ignored the press.
    EXPECT_TRUE(button->Click());
    EXPECT_FALSE(sound->Audio->IsPlaying());
    EXPECT_TRUE(Problems().empty());
}

// Places the two stored volumes in a scene, with or without sliders, and reads the mixer back.
// Tests about restarts first switch to the store on disk with OnDisk, since the default options
// may keep it in memory.
class VolumeTest : public UiSoundTest {
  protected:
    // The fixture's own data folder with the store on disk: a restart is the same device.
    engine::RuntimeOptions OnDisk() {
        engine::RuntimeOptions options = Options();
        options.inMemoryStore = false;
        return options;
    }
    // Both volume behaviours on one object, with sliders from -80 to 0 dB when asked.
    void Place(bool sliders) {
        SceneObject* o = Make("Volumes");
        auto mixer = KIROUtility::GetDefaultAudioMixer(Rt());
        effects_ = o->AddComponent<game::EffectsVolume>();
        music_ = o->AddComponent<game::BackgroundMusicVolume>();
        effects_->Mixer = music_->Mixer = mixer;
        if (sliders) {
            // The two behaviours have different types, and a braced list in a loop needs a single
            // one, so both are cast to their common base.
            for (auto* v : {static_cast<game::StoredVolume*>(effects_.Get()),
                            static_cast<game::StoredVolume*>(music_.Get())}) {
                auto* slider = Make(v->StoreKey() + "Slider")->AddComponent<Slider>();
                // The range goes in before the frame that brings the stored value to the slider:
                // -30 is kept only when the slider already reaches from -80 to 0.
                slider->SetMinValue(-80.0f);
                slider->SetMaxValue(0.0f);
                Ref<game::StoredVolume> volume = v;
                // Added after the range is set, so a value moved by the new limits isn't written
                // to the store. The listener ignores the number it is given, because SetValue
                // takes it from the slider in Slide. The Ref is tested first, in case the slider
                // changes when the behaviour is gone.
                slider->OnValueChanged().AddListener([volume](float) {
                    if (volume) volume->SetValue();
                });
                v->Slide = slider;
            }
        }
        // The behaviours start in this frame: they read the store and set the mixer and, where
        // there is one, the slider.
        RunFrames(1);
    }
    float Parameter(const char* name) {
        // 99 lies outside the -80 to 0 range in use, so a parameter that couldn't be read doesn't
        // pass for a real volume.
        float db = 99.0f;
        EXPECT_TRUE(KIROUtility::GetDefaultAudioMixer(Rt())->GetFloat(name, db)) << name;
        return db;
    }

    // Filled by Place and replaced on each call. After a restart the old objects are gone, so
    // Place must run again before these are used.
    Ref<game::EffectsVolume> effects_;
    Ref<game::BackgroundMusicVolume> music_;
};

TEST_F(VolumeTest, AFreshInstallStartsBothVolumesAtZero) {
    Open("MainMenu");
    Place(true);
    EXPECT_EQ(effects_->Slide->Value(), 0.0f);
    EXPECT_EQ(music_->Slide->Value(), 0.0f);
    // The fallback of 5 tells a stored 0 from a missing key: had nothing been written, 5 would
    // come back.
    EXPECT_EQ(Rt().Store().GetFloat("EffectsVolume", 5.0f), 0.0f);
    EXPECT_EQ(Rt().Store().GetFloat("BackgroundMusicVolume", 5.0f), 0.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
    // The music group starts below the effects in the mixer asset; the stored 0 is applied as it is.
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
}

TEST_F(VolumeTest, TheVolumesAreStoredAndAppliedAgainAfterARestart) {
    Restart(OnDisk());
    Open("MainMenu");
    Place(true);
    // Only the slider is touched. Its listener calls SetValue, which has to write the store and
    // set the mixer in one go, as the four checks below show.
    effects_->Slide->SetValue(-12.0f);
    music_->Slide->SetValue(-30.0f);
    EXPECT_FLOAT_EQ(Rt().Store().GetFloat("EffectsVolume"), -12.0f);
    // The store key and the mixer parameter differ for the music: "BackgroundMusicVolume" is
    // stored, "MusicVolume" is set in the mixer. For the effects both have the same name.
    EXPECT_FLOAT_EQ(Rt().Store().GetFloat("BackgroundMusicVolume"), -30.0f);
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), -12.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -30.0f);

    // The next run: the menu's own volume behaviours, without sliders, put the mixer back.
    Restart(OnDisk());
    Open("MainMenu");
    RunFrames(1);
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), -12.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -30.0f);

    // And a slider placed later starts where the player left it.
    Place(true);
    EXPECT_FLOAT_EQ(effects_->Slide->Value(), -12.0f);
    EXPECT_FLOAT_EQ(music_->Slide->Value(), -30.0f);

    // Resetting one volume moves its slider, its stored value and its mixer parameter to 0 and
    // leaves the music at -30.
    effects_->ResetToDefault();
    EXPECT_EQ(effects_->Slide->Value(), 0.0f);
    EXPECT_EQ(Rt().Store().GetFloat("EffectsVolume", 5.0f), 0.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -30.0f);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(VolumeTest, WithoutSliderOrMixerTheStoredValueStillRules) {
    Open("MainMenu");
    // Written before Place, because the behaviours take up the stored value when they start.
    Rt().Store().SetFloat("EffectsVolume", -20.0f);
    Place(false);
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), -20.0f);
    effects_->ResetToDefault();  // no slider: the default goes to the store itself
    EXPECT_EQ(Rt().Store().GetFloat("EffectsVolume", 5.0f), 0.0f);
    EXPECT_EQ(Parameter("EffectsVolume"), 0.0f);

    auto* orphan = Make("NoMixer")->AddComponent<game::BackgroundMusicVolume>();
    RunFrames(1);
    // The first frame, SetValue and ResetToDefault are three occasions to apply a volume with no
    // mixer to apply it to, yet together they may log one warning only.
    orphan->SetValue();
    orphan->ResetToDefault();
    int warnings = 0;
    for (const auto& e : Logged().Entries())
        if (e.message.find("No audio mixer for \"MusicVolume\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(VolumeTest, TheMainMenusSoundPanelSetsBothVolumesForGood) {
    Restart(OnDisk());
    Open("MainMenu");
    RunFrames(1);
    EXPECT_FALSE(Rt().Find("VolumePanel"));
    // The panel isn't part of the scene until this click, and the lookup is made a frame later.
    // The sliders can't be found before that.
    Click("VolumeButton");
    RunFrames(1);
    ASSERT_TRUE(Rt().Find("VolumePanel"));
    auto* effects = Rt().Find("EffectsVolumeSlider")->GetComponent<Slider>();
    auto* music = Rt().Find("MusicVolumeSlider")->GetComponent<Slider>();
    EXPECT_EQ(effects->MinValue(), -80.0f);
    EXPECT_EQ(effects->MaxValue(), 0.0f);
    EXPECT_EQ(effects->Value(), 0.0f);

    effects->SetValue(-25.0f);
    music->SetValue(-40.0f);
    // One volume is checked in the store and the other in the mixer, so the two checks cover both
    // ends of the path.
    EXPECT_FLOAT_EQ(Rt().Store().GetFloat("EffectsVolume"), -25.0f);
    EXPECT_FLOAT_EQ(Parameter("MusicVolume"), -40.0f);
    Click("VolumeCloseButton");
    RunFrames(20);  // its fade out
    EXPECT_FALSE(Rt().Find("VolumePanel"));

    Restart(OnDisk());
    Open("MainMenu");
    RunFrames(1);
    // Checked before the panel is opened, so the value comes from the menu's own behaviours and
    // not from a slider.
    EXPECT_FLOAT_EQ(Parameter("EffectsVolume"), -25.0f);
    Click("VolumeButton");
    RunFrames(1);
    EXPECT_FLOAT_EQ(Rt().Find("MusicVolumeSlider")->GetComponent<Slider>()->Value(), -40.0f);
    Click("VolumeResetButton");
    EXPECT_EQ(Rt().Store().GetFloat("EffectsVolume", 5.0f), 0.0f);
    EXPECT_EQ(Rt().Store().GetFloat("BackgroundMusicVolume", 5.0f), 0.0f);
    EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
    EXPECT_EQ(Rt().Find("EffectsVolumeSlider")->GetComponent<Slider>()->Value(), 0.0f);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(UiSoundTest, TheMenusPlayTheirMusicAndClickThroughTheMixer) {
    Open("MainMenu");
    RunFrames(1);
    auto* music = Rt().Find("BackgroundMusic")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop());
    EXPECT_EQ(music->OutputAudioMixerGroup(), KIROUtility::GetDefaultAudioMixerGroupMusic(Rt()));

    // Every main-menu button clicks through the effects group, and the click outlives the scene.
    SceneObject* clickObject = Rt().Find("ButtonClickSound");
    ASSERT_NE(clickObject, nullptr);
    // An object in the persistent scene isn't torn down with the menu, which lets the click play
    // on while the next scene opens.
    EXPECT_EQ(&clickObject->GetScene(), &Rt().Scenes().PersistentScene());
    auto* click = clickObject->GetComponent<game::SoundController>();
    ASSERT_TRUE(click->ButtonAudioSource);
    EXPECT_EQ(click->ButtonAudioSource->OutputAudioMixerGroup(),
              KIROUtility::GetDefaultAudioMixerGroupEffects(Rt()));
    // The quit dialogue's buttons too, though the dialogue is made only when it opens.
    Click("ExitButton");
    RunFrames(1);
    // The click of the exit button may still be playing; stopping it makes the next check prove
    // that the dialogue's own button was heard.
    click->ButtonAudioSource->Stop();
    Click("NoButton");
    EXPECT_TRUE(click->ButtonAudioSource->IsPlaying());
    RunFrames(1);
    click->ButtonAudioSource->Stop();

    Click("StartButton");
    EXPECT_TRUE(click->ButtonAudioSource->IsPlaying());
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "KIROInGameLoadingAnimated");
    // This goes through the pointer taken in the menu, so it shows that the same source is alive
    // and still playing after the change of scene.
    EXPECT_TRUE(click->ButtonAudioSource->IsPlaying());
    // The loading screen has no listener of its own; the sound manager's hears the click out.
    RunFrames(1);
    auto* listener = KIROUtility::GetSoundManagerObject(Rt())->GetComponent<engine::AudioListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->IsActiveAndEnabled());

    // A scene with a listener of its own (a level's camera) has it to itself from its first frame.
    Rt().Scenes().Register("Listening", [](Scene& scene) {
        scene.CreateObject("LevelCamera")->AddComponent<engine::AudioListener>();
    });
    Open("Listening");
    // Checked straight after opening and again two frames later: the manager's listener must give
    // way at once and must not come back.
    EXPECT_FALSE(listener->IsActiveAndEnabled());
    RunFrames(2);
    EXPECT_FALSE(listener->IsActiveAndEnabled());
    EXPECT_FALSE(Logged().ContainsFragment("audio listeners enabled", LogLevel::Warning));
}

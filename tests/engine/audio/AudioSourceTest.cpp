/*
 * Drives sources through simulated time and checks when they play, where they are in the clip, and
 * which calls start, hold or end them. Most tests create a source, play it, run the runtime for
 * some seconds, then read IsPlaying and Time. Playback advances as the runtime runs, with no sound
 * device needed, so positions can be predicted from elapsed time and pitch. End of clip is checked
 * a little late, because it is noticed between frames.
 */
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

// One frame at 60 fps: the tolerance for times read between frames.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public audio_test::AudioFixture {};

TEST_F(AudioSourceTest, PlaysOnRealTimeWhateverTheTimeScaleAndStopsAtTheEndOfTheClip) {
    AudioSource* s = Source(Constant(1.0f));
    // Stops game time altogether; the source must still advance.
    Rt().Clock().SetTimeScale(0.0f);
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.5f, 0.001f);
    // Two frames of slack past the one-second end leave room for the update that notices it. Time
    // then reads 0, not the clip's length.
    RunSeconds(0.5f + 2 * kFrame);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndKeepsPlaying) {
    AudioSource* s = Source(Constant(1.0f));
    s->SetLoop(true);
    s->Play();
    RunSeconds(2.25f);
    EXPECT_TRUE(s->IsPlaying());
    // Two whole passes of the one-second clip are gone, leaving 2.25 - 2 = 0.25.
    EXPECT_NEAR(s->Time(), 0.25f, 0.001f);
    // Turning loop off lets the current pass run out.
    s->SetLoop(false);
    // Reaches 0.95 of the current pass, so it still plays; the next 0.1 s crosses the end at 1.0.
    RunSeconds(0.7f);
    EXPECT_TRUE(s->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PitchAndTheClipsOwnRateSetHowLongItPlays) {
    struct Case {
        float pitch;
        int frequency;  // the clip's, for a clip one second long
        float stillPlayingAt;
        float endedBy;
    };
    // A one-second clip lasts 1 / pitch seconds whatever its own rate: 0.5 s at pitch 2, 2 s at
    // pitch 0.5. The two times of each row bracket that end.
    const Case cases[] = {
        // pitch, clip rate, still playing at, ended by
        {2.0f, 48000, 0.45f, 0.55f},
        {0.5f, 48000, 1.9f, 2.1f},
        {1.0f, 22050, 0.9f, 1.1f},  // resampled while mixing, still one second
        {2.0f, 8000, 0.45f, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", " + std::to_string(c.frequency) + " Hz");
        AudioSource* s = Source(Constant(1.0f, 0.5f, 1, c.frequency));
        s->SetPitch(c.pitch);
        s->Play();
        RunSeconds(c.stillPlayingAt);
        // At pitch 2, after 0.45 s of real time, the position is 0.9 s into the clip.
        EXPECT_TRUE(s->IsPlaying());
        // The position is in the clip's seconds, not scaled by pitch.
        EXPECT_NEAR(s->Time(), c.stillPlayingAt * c.pitch, 0.002f);
        RunSeconds(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(s->IsPlaying());
    }
}

TEST_F(AudioSourceTest, StopPauseResumeRestartAndSeek) {
    AudioSource* s = Source(Constant(2.0f));
    s->Play();
    RunSeconds(0.5f);

    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    RunSeconds(0.5f);
    // Time keeps its value while paused, although half a second went by.
    EXPECT_NEAR(s->Time(), 0.5f, 0.001f);
    s->UnPause();
    RunSeconds(0.25f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.75f, 0.001f);

    // Play on a paused source resumes; on a playing one it starts over.
    s->Pause();
    s->Play();
    EXPECT_NEAR(s->Time(), 0.75f, 0.001f);
    s->Play();
    EXPECT_EQ(s->Time(), 0.0f);

    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);
    // UnPause does nothing on a stopped source.
    s->UnPause();
    EXPECT_FALSE(s->IsPlaying());

    // A time set while stopped is where Play starts; past the end it clamps to the length.
    s->SetTime(1.5f);
    s->Play();
    RunSeconds(0.25f);
    EXPECT_NEAR(s->Time(), 1.75f, 0.001f);
    s->SetTime(10.0f);
    EXPECT_NEAR(s->Time(), 2.0f, 0.001f);
    // Seeking to the very end does not stop the source by itself; the next update does.
    RunFrames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource* s = Source(Constant(1.0f));
    s->Play();
    RunSeconds(0.25f);
    // Even a clip of equal content counts as a change: playback stops, the position is reset, and
    // the new clip waits for its own Play.
    s->SetClip(Constant(1.0f));
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0.0f);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceExceptThoseThatIgnoreIt) {
    Listener();
    AudioSource* game = Source(Constant(2.0f), Vector3::Zero(), "Game");
    AudioSource* menu = Source(Constant(2.0f), Vector3::Zero(), "Menu");
    menu->SetIgnoreListenerPause(true);
    game->Play();
    menu->Play();
    RunSeconds(0.5f);

    AudioListener::SetPause(Rt(), true);
    EXPECT_TRUE(AudioListener::Pause(Rt()));
    // Only the menu sound is heard.
    game->SetVolume(0.5f);
    menu->SetVolume(0.25f);
    // The clip's 0.5 times the menu's volume 0.25 is 0.125. If the game source were still mixed,
    // it would add 0.5 * 0.5 = 0.25 on top.
    EXPECT_NEAR(Peak().left, 0.5f * 0.25f, 1e-5f);
    RunSeconds(0.5f);
    // The game source stays where the pause caught it while the menu runs on to 1.0.
    EXPECT_NEAR(game->Time(), 0.5f, 0.001f);
    EXPECT_NEAR(menu->Time(), 1.0f, 0.001f);

    AudioListener::SetPause(Rt(), false);
    RunSeconds(0.25f);
    // Continues from 0.5, with no jump over the paused time.
    EXPECT_NEAR(game->Time(), 0.75f, 0.001f);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndEndOnTheirOwn) {
    AudioSource* s = Source(nullptr);
    // The source has no clip of its own, and one-shots do not need one.
    s->PlayOneShot(Constant(0.5f));
    s->PlayOneShot(Constant(0.25f));
    EXPECT_TRUE(s->IsPlaying());
    // At 0.4 s the 0.25 s shot is over and the 0.5 s one still sounds; at 0.6 s both have ended.
    // IsPlaying stays true as long as either runs.
    RunSeconds(0.4f);
    EXPECT_TRUE(s->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(s->IsPlaying());

    // Starting the source's own clip leaves a one-shot going; Stop ends both.
    s->SetClip(Constant(0.1f));
    s->PlayOneShot(Constant(1.0f));
    s->Play();
    // The source's own 0.1 s clip is long finished by now, so only the one-shot can keep IsPlaying
    // true.
    RunSeconds(0.5f);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());

    s->PlayOneShot(nullptr);
    EXPECT_TRUE(Warned("PlayOneShot was called with a null audio clip"));
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysTheFirstTimeTheSourceIsEnabled) {
    SceneObject* o = ActiveScene().CreateObject("Jingle");
    // The object is inactive during setup, so clips and flags are in place before the sources are
    // first enabled. Two sources on one object show that the flag works per source.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(Constant(1.0f));
    auto* quiet = o->AddComponent<AudioSource>();
    quiet->SetClip(Constant(1.0f));
    quiet->SetPlayOnAwake(false);
    EXPECT_TRUE(s->PlayOnAwake());  // the default
    EXPECT_FALSE(s->IsPlaying());

    o->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());

    // Disabling stops it; enabling again does not replay.
    o->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    o->SetActive(true);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceStopsAndRefusesToPlay) {
    AudioSource* s = Source(Constant(1.0f));
    s->Play();
    // Disabling stops playback at once, without waiting for an update.
    s->SetEnabled(false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Warned("Can not play a disabled audio source (on 'Source')"));

    AudioSource* empty = Source(nullptr, Vector3::Zero(), "Empty");
    empty->Play();
    // The second Play is there to show that the missing-clip warning is not repeated.
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(WarningsWith("Audio source on 'Empty' has no clip to play"), 1);
}

TEST_F(AudioSourceTest, ASourceDestroyedWhilePlayingLeavesTheRestRunning) {
    AudioSource* doomed = Source(Constant(1.0f), Vector3::Zero(), "Doomed");
    AudioSource* other = Source(Constant(1.0f), Vector3::Zero(), "Other");
    doomed->Play();
    other->Play();
    // `doomed` must not be used after this call. The other source has to keep its correct
    // position, so removing one playing source must not disturb the rest.
    Rt().Destroy(&doomed->GetObject());
    RunSeconds(0.5f);
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_NEAR(other->Time(), 0.5f, 0.001f);
}

TEST_F(AudioSourceTest, SettingsAreClampedToTheirRanges) {
    AudioSource* s = Source(Constant(1.0f));
    struct Case {
        const char* what;
        void (AudioSource::*set)(float);
        float (AudioSource::*get)() const;
        float in;
        float out;
    };
    // All rows act on the same source in order. The NaN row expects 0 because the row before it
    // left the volume there, so reordering the volume rows would break it. A maximum distance of
    // 0.5 is raised to the minimum distance, here 1.
    const Case cases[] = {
        // what, setter, getter, value given, value kept
        {"volume", &AudioSource::SetVolume, &AudioSource::Volume, 1.5f, 1.0f},
        {"volume", &AudioSource::SetVolume, &AudioSource::Volume, -1.0f, 0.0f},
        {"volume", &AudioSource::SetVolume, &AudioSource::Volume, NAN, 0.0f},  // ignored: stays
        {"pitch", &AudioSource::SetPitch, &AudioSource::Pitch, -2.0f, 0.0f},
        {"pitch", &AudioSource::SetPitch, &AudioSource::Pitch, 7.0f, AudioSource::kMaxPitch},
        {"spatial blend", &AudioSource::SetSpatialBlend, &AudioSource::SpatialBlend, 2.0f, 1.0f},
        {"max distance", &AudioSource::SetMaxDistance, &AudioSource::MaxDistance, 0.5f, 1.0f},  // >= min
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (s->*c.set)(c.in);
        EXPECT_EQ((s->*c.get)(), c.out);
    }
    // Priority is an integer and does not fit the float setters of the table. 300 is held at the
    // top and -5 at 0.
    s->SetPriority(300);
    EXPECT_EQ(s->Priority(), AudioSource::kMaxPriority);
    s->SetPriority(-5);
    EXPECT_EQ(s->Priority(), 0);
}

TEST_F(AudioSourceTest, ADeviceIsNeverOpenedWhenSilentOrOnTheDummyDriver) {
    // Refused because the fixture's constructor has forced silence; the next attempt lifts that
    // and is left with the dummy driver alone.
    EXPECT_FALSE(Audio().OpenDevice());
    Audio().SetForceSilent(false);
    // The suite runs with SDL_AUDIODRIVER=dummy: that is no output, so it stays silent.
    EXPECT_FALSE(Audio().OpenDevice());
    EXPECT_FALSE(Audio().HasDevice());
    EXPECT_TRUE(Logged().ContainsFragment("No audio output", LogLevel::Info));
    // With no device to drain it, nothing is queued.
    EXPECT_EQ(Audio().QueuedFrames(), 0);

    AudioSource* s = Source(Constant(1.0f));
    s->Play();
    RunSeconds(0.5f);
    // The position still advances at the normal rate, so game logic that waits for a sound to end
    // also works on machines without audio.
    EXPECT_NEAR(s->Time(), 0.5f, 0.001f);
}

}  // namespace

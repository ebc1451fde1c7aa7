/*
 * Drives the audio mixer through a runtime fixture and checks the level that reaches each ear. A
 * typical test makes a source over a constant clip, starts it, then compares Peak() with a product
 * of sample value and gains worked out by hand. Constant clips make that product exact, wherever
 * in the clip the source has got to. Peak() measures without moving time, so settings can be
 * changed and measured again at one instant; RunSeconds() is what moves playback on. Silence and
 * stopped playback are kept apart by checking Time() or IsPlaying() beside a zero peak.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioFixture.h"

using namespace engine;

namespace {

class MixTest : public audio_test::AudioFixture {
  protected:
    // Puts a listener in the scene before each test, since without one the peaks read zero.
    void SetUp() override { Listener(); }
};

// Turns decibels into a linear amplitude factor: -6 dB gives about 0.501 and +6 dB about 1.995.
// Adding decibels multiplies factors, so -6 dB under -6 dB is Db(-12), about 0.251.
float Db(float db) {
    return std::pow(10.0f, db / 20.0f);
}

TEST_F(MixTest, A2DSourceIsHeardAtSampleTimesVolumeInBothEarsAndPeekingMovesNothing) {
    AudioSource* s = Source(Constant(1.0f, 0.5f));
    s->SetVolume(0.5f);
    EXPECT_EQ(Peak().left, 0.0f);  // not playing yet
    s->Play();
    RunSeconds(0.25f);
    // Taken before both peeks, so the equality at the end covers the two of them.
    const float time = s->Time();
    Peaks p = Peak();
    EXPECT_NEAR(p.left, 0.25f, 1e-6f);
    EXPECT_NEAR(p.right, 0.25f, 1e-6f);
    Peak();
    EXPECT_EQ(s->Time(), time);
}

TEST_F(MixTest, AStereoClipKeepsItsChannels) {
    std::vector<float> frames;
    // The two channels differ in size and sign, so a swap, a downmix or a lost sign would show.
    for (int i = 0; i < 4800; ++i) frames.insert(frames.end(), {0.5f, -0.25f});
    AudioSource* s = Source(AudioClip::Create("stereo", frames, 2, 48000, Rt().GetLog()));
    s->Play();
    // The mix is interleaved: index 0 is the left sample of the first frame and index 1 the right.
    const std::vector<float> mix = Audio().MixFrames(10);
    EXPECT_FLOAT_EQ(mix[0], 0.5f);
    EXPECT_FLOAT_EQ(mix[1], -0.25f);
}

TEST_F(MixTest, MixerGroupsAndTheirParentsScaleTheLevelInDecibels) {
    auto mixer = AudioMixer::Create("Game", Rt().GetLog());
    auto music = mixer->AddGroup("Music", mixer->Master());
    ASSERT_TRUE(mixer->ExposeParameter("MusicVolume", music));
    AudioSource* s = Source(Constant(1.0f, 0.5f));
    s->SetOutputAudioMixerGroup(music);
    s->SetLoop(true);
    s->Play();

    struct Case {
        float masterDb;
        float musicDb;
        float gain;
    };
    // An expected gain of 0 means true silence. Plain conversion of -80 dB would give 0.0001, a
    // peak of 0.00005, which the 0.00001 tolerance below would reject.
    const Case cases[] = {
        // master  MusicVolume  gain
        {0.0f, 0.0f, 1.0f},     {0.0f, -6.0f, Db(-6.0f)}, {-6.0f, -6.0f, Db(-12.0f)},
        {0.0f, 6.0f, Db(6.0f)}, {0.0f, -80.0f, 0.0f},  // the bottom of the fader is off
        {-80.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.masterDb) + " dB over " + std::to_string(c.musicDb) + " dB");
        mixer->Master()->SetVolumeDb(c.masterDb);
        ASSERT_TRUE(mixer->SetFloat("MusicVolume", c.musicDb));
        EXPECT_NEAR(Peak().left, 0.5f * c.gain, 1e-5f);
    }
    // A source routed elsewhere is not touched by the music fader.
    AudioSource* click = Source(Constant(1.0f, 0.25f));
    click->Play();
    mixer->Master()->SetVolumeDb(0.0f);
    mixer->SetFloat("MusicVolume", -80.0f);
    // With the music fader at the bottom, the looping source adds nothing, so the whole 0.25 comes
    // from the click.
    EXPECT_NEAR(Peak().left, 0.25f, 1e-5f);
}

TEST_F(MixTest, ListenerVolumeZeroSilencesTheMixWhileSourcesPlayOn) {
    AudioSource* s = Source(Constant(1.0f, 0.5f));
    s->Play();
    AudioListener::SetVolume(Rt(), 0.0f);
    EXPECT_EQ(AudioListener::Volume(Rt()), 0.0f);
    EXPECT_EQ(Peak().left, 0.0f);
    EXPECT_EQ(Peak().right, 0.0f);
    // Half of the one-second clip, so the source can't have ended by itself when IsPlaying() is
    // checked.
    RunSeconds(0.5f);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.5f, 0.001f);

    AudioListener::SetVolume(Rt(), 0.5f);
    EXPECT_NEAR(Peak().left, 0.25f, 1e-6f);
    // Volumes above 1 are clamped, so 3 reads back as 1.
    AudioListener::SetVolume(Rt(), 3.0f);
    EXPECT_EQ(AudioListener::Volume(Rt()), 1.0f);
}

TEST_F(MixTest, MuteSilencesOneSourceWhileItPlaysOn) {
    AudioSource* muted = Source(Constant(1.0f, 0.5f));
    muted->SetMute(true);
    muted->Play();
    EXPECT_EQ(Peak().left, 0.0f);
    RunSeconds(0.25f);
    EXPECT_TRUE(muted->IsPlaying());
    EXPECT_NEAR(muted->Time(), 0.25f, 0.001f);
    // Unmuting brings the source back without another Play(), since it never stopped.
    muted->SetMute(false);
    EXPECT_NEAR(Peak().left, 0.5f, 1e-6f);
}

TEST_F(MixTest, OneShotsAddTheirScaledLevelToTheClip) {
    AudioSource* s = Source(Constant(1.0f, 0.25f));
    s->SetVolume(0.5f);
    s->Play();
    s->PlayOneShot(Constant(1.0f, 0.5f), 0.5f);
    // The source volume scales both parts: the clip gives 0.25 * 0.5 = 0.125, and the one-shot 0.5
    // * 0.5 * 0.5 = 0.125, so the sum is 0.25.
    EXPECT_NEAR(Peak().left, 0.25f * 0.5f + 0.5f * 0.5f * 0.5f, 1e-6f);
}

TEST_F(MixTest, WithoutAListenerNothingIsHeardButTimeRunsAndAWarningSaysWhy) {
    ActiveScene().Find("Camera")->SetActive(false);
    AudioSource* s = Source(Constant(1.0f));
    s->Play();
    EXPECT_EQ(Peak().left, 0.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(s->Time(), 0.5f, 0.001f);
    // One warning in all, although the mix was peeked at and then run for half a second.
    EXPECT_EQ(WarningsWith("There are no audio listeners in the scene"), 1);
}

// The listener at the origin looking down +Z; its right is +X.
TEST_F(MixTest, A3DSourceIsPannedByItsSideAndQuieterWithDistance) {
    AudioSource* s = Source(Constant(5.0f, 0.5f));
    s->SetSpatialBlend(1.0f);
    s->SetMinDistance(1.0f);
    s->SetMaxDistance(10.0f);
    s->Play();
    // Moves the source and measures in the same instant; no frame has to run for the new position
    // to count.
    auto at = [&](const Vector3& p) {
        s->GetTransform().SetPosition(p);
        return Peak();
    };

    Peaks right = at({2.0f, 0.0f, 0.0f});
    EXPECT_NEAR(right.right, 0.5f * 0.5f, 1e-5f);  // min distance / distance
    EXPECT_NEAR(right.left, 0.0f, 1e-5f);
    // At 45 degrees both ears hear something, unlike a source directly to one side, which leaves
    // the far ear silent.
    Peaks frontRight = at({2.0f, 0.0f, 2.0f});
    EXPECT_GT(frontRight.right, frontRight.left);
    EXPECT_GT(frontRight.left, 0.0f);
    Peaks left = at({-2.0f, 0.0f, 0.0f});
    EXPECT_GT(left.left, 0.2f);
    EXPECT_NEAR(left.right, 0.0f, 1e-5f);

    // Logarithmic rolloff: full level inside min distance, min/d beyond, held past max distance.
    struct Case {
        float distance;
        float gain;
    };
    const Case cases[] = {{0.5f, 1.0f},  {1.0f, 1.0f},  {2.0f, 0.5f},
                          {4.0f, 0.25f}, {10.0f, 0.1f}, {40.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.distance) + " m straight ahead");
        // Straight ahead there is no panning loss: at 4 m each ear gets the full 0.5 * 0.25 =
        // 0.125.
        Peaks p = at({0.0f, 0.0f, c.distance});
        EXPECT_NEAR(p.left, 0.5f * c.gain, 1e-5f);
        EXPECT_NEAR(p.right, 0.5f * c.gain, 1e-5f);
    }

    // Turned round, the listener has the source on its left.
    s->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    // A half turn about Y points the listener's right at -X, so the source at +X is now on its
    // left.
    ActiveScene().Find("Camera")->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    Peaks turned = Peak();
    EXPECT_GT(turned.left, 0.2f);
    EXPECT_NEAR(turned.right, 0.0f, 1e-5f);

    // Half 3D: halfway between the 2D level and the attenuated one, and only partly panned.
    s->SetSpatialBlend(0.5f);
    Peaks half = Peak();
    // The blend mixes the gains: half of the 2D gain 1 plus half of the 3D gain 1/2 is 0.75, and
    // 0.5 * 0.75 = 0.375. The listener is still turned, so the left ear is the near one.
    EXPECT_NEAR(half.left, 0.5f * (0.5f + 0.5f * 0.5f), 1e-5f);
    EXPECT_GT(half.right, 0.0f);
    EXPECT_LT(half.right, half.left);
}

TEST_F(MixTest, PastTheVoiceLimitTheLeastImportantAreVirtualButKeepTheirTime) {
    Audio().SetVoiceLimit(2);
    AudioSource* high = Source(Constant(2.0f, 1.0f), Vector3::Zero(), "High");
    AudioSource* mid = Source(Constant(2.0f, 1.0f), Vector3::Zero(), "Mid");
    AudioSource* low = Source(Constant(2.0f, 1.0f), Vector3::Zero(), "Low");
    // Volumes run against the priorities, so the loudest source is the one dropped, which proves
    // that priority is weighed first. Each pair also has its own sum (0.3, 0.5 or 0.6), so the
    // peak tells which two voices are heard.
    high->SetVolume(0.1f);
    mid->SetVolume(0.2f);
    low->SetVolume(0.4f);
    // A lower number means a more important source.
    high->SetPriority(10);
    mid->SetPriority(20);
    low->SetPriority(30);
    for (AudioSource* s : {high, mid, low}) s->Play();
    RunSeconds(0.5f);

    EXPECT_NEAR(Peak().left, 0.1f + 0.2f, 1e-5f);
    EXPECT_TRUE(low->IsVirtual());
    EXPECT_TRUE(low->IsPlaying());
    EXPECT_FALSE(mid->IsVirtual());
    EXPECT_NEAR(low->Time(), 0.5f, 0.001f);

    // Made the most important, it is heard from where it has got to, and "Mid" drops out.
    low->SetPriority(0);
    EXPECT_NEAR(Peak().left, 0.4f + 0.1f, 1e-5f);
    // The peak above already follows the new priority; a frame is run before the virtual flags are
    // read.
    RunFrames(1);
    EXPECT_FALSE(low->IsVirtual());
    EXPECT_TRUE(mid->IsVirtual());

    // Among equal priorities the quietest goes (by its settings: the mixer does not listen to the clip).
    for (AudioSource* s : {high, mid, low}) s->SetPriority(AudioSource::kDefaultPriority);
    // The volumes 0.4 and 0.2 win over 0.1, so "High" is now the one left out.
    EXPECT_NEAR(Peak().left, 0.4f + 0.2f, 1e-5f);

    // Stopping a heard voice frees its place.
    low->Stop();
    // "High" comes back at 0.1 beside "Mid" without being played again.
    EXPECT_NEAR(Peak().left, 0.2f + 0.1f, 1e-5f);
}

}  // namespace

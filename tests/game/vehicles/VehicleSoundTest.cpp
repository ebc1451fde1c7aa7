/*
 * Checks two sound components: one that turns collisions into crash sounds and one that loops a
 * background clip. Contacts add to a velocity sum, and a later frame reads that sum once enough
 * time has passed, empties it and picks a clip and volume from its length. The tests enter this
 * path at different points, calling the collision handler directly or writing the sum and the last
 * reading time themselves, so no real crash has to be simulated. The random draws are fixed so
 * that the times and volumes can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/collisionSound.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class VehicleSoundTest : public testing_support::RuntimeFixture {
  protected:
    VehicleSoundTest() { game::RegisterVehicleTypes(Rt().Types()); }

    std::shared_ptr<AudioClip> Clip(const char* name) {
        // 4800 mono samples at 48000 a second last a tenth of a second, so a test has to ask
        // whether a crash sound is playing soon after it starts.
        return AudioClip::Create(name, std::vector<float>(4800, 0.1f), 1, 48000, Rt().GetLog());
    }
    // A vehicle body with the crash sound, its draws fixed at the low end of each range.
    game::collisionSound& Vehicle(bool withMixer = true) {
        SceneObject* o = ActiveScene().CreateObject("Van");
        o->AddComponent<Rigidbody>()->SetUseGravity(false);
        o->AddComponent<BoxCollider>();
        auto* sound = o->AddComponent<game::collisionSound>();
        sound->middleSound = {middle};
        sound->greatSound = {great};
        if (withMixer) {
            mixer = AudioMixer::Create("Game", Rt().GetLog());
            // The group sits below another one, so the lookup by name has to go deeper than the
            // top level.
            auto effects = mixer->AddGroup("Effects", nullptr);
            collisions = mixer->AddGroup("collisions", effects);
            sound->masterMixer = mixer;
        }
        // Set before the first frame, so no draw is ever truly random. The rule returns the low
        // end of whatever range it is given.
        sound->SetRandomSource([](float min, float) { return min; });
        // The audio source the tests use is there once this first frame has run.
        RunFrames(1);
        return *sound;
    }

    std::shared_ptr<AudioClip> middle = Clip("Crash middle");
    std::shared_ptr<AudioClip> great = Clip("Crash heavy");
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> collisions;
};

}  // namespace

TEST_F(VehicleSoundTest, EachCountedContactAddsTheRunningSumOfTheRelativeVelocity) {
    game::collisionSound& sound = Vehicle();
    SceneObject& van = sound.GetObject();
    Collider* own = van.GetComponent<Collider>();
    SceneObject* wall = ActiveScene().CreateObject("Wall");
    Collider* other = wall->AddComponent<BoxCollider>();
    // Another collider on the van's own body, and a wheel.
    SceneObject* bumper = ActiveScene().CreateObject("Bumper", &van.GetTransform());
    Collider* ownBumper = bumper->AddComponent<BoxCollider>();
    SceneObject* wheelObject = ActiveScene().CreateObject("Wheel", &van.GetTransform());
    Collider* wheel = wheelObject->AddComponent<WheelCollider>();
    RunFrames(1);

    // The sum grows by 1x, then 2x, then 3x the relative velocity. At -2 that makes -2 after one
    // contact, -6 after two and -12 after three.
    struct Row {
        const char* what;
        std::vector<std::pair<Collider*, Collider*>> contacts;
        float times;
    };
    // what, contacts (this, other) -> sum in multiples of the relative velocity
    const Row rows[] = {
        {"one contact -> 1x", {{own, other}}, 1},
        {"two contacts -> 3x", {{own, other}, {own, other}}, 3},
        {"three contacts -> 6x", {{own, other}, {own, other}, {own, other}}, 6},
        {"the other collider on the van's own body does not count", {{own, ownBumper}, {own, other}}, 1},
        {"a wheel contact does not count", {{wheel, other}, {own, other}, {own, other}}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The handler adds to what is already there, so each row has to start from zero.
        sound.sumImpactVelocity = Vector3::Zero();
        Collision c;
        c.relativeVelocity = {0, 0, -2};
        for (auto [mine, theirs] : row.contacts) c.contacts.push_back({{}, {}, 0.0f, mine, theirs});
        // Called directly, so the contacts are exactly those of the row and no physics step adds
        // its own.
        sound.OnCollisionEnter(c);
        EXPECT_NEAR(sound.sumImpactVelocity.z, -2.0f * row.times, 1e-5f);
    }
    // Kept in the van's frame: turned half round, the same hit reads the other way.
    van.GetTransform().SetEulerAngles({0, 180, 0});
    sound.sumImpactVelocity = Vector3::Zero();
    Collision c;
    c.relativeVelocity = {0, 0, -2};
    c.contacts.push_back({{}, {}, 0.0f, own, other});
    sound.OnCollisionEnter(c);
    // Turned by 180 degrees, the world velocity of -2 along z is +2 along the van's own z.
    EXPECT_NEAR(sound.sumImpactVelocity.z, 2.0f, 1e-5f);
}

TEST_F(VehicleSoundTest, TheImpactSpeedOfEachReadingPicksTheClipAndItsVolume) {
    struct Row {
        const char* what;
        float speed;
        bool plays;
        bool heavy;
        float volume;
    };
    // what, impact speed -> plays, heavy clip, volume
    const Row rows[] = {
        {"60 -> middle at 0.9", 60, true, false, 0.9f},
        {"120 -> heavy at 1", 120, true, true, 1.0f},
        {"15 -> nothing", 15, false, false, 0},
        {"exactly 20 -> nothing", 20, false, false, 0},
        {"exactly 100 -> nothing", 100, false, false, 0},
        {"21 -> middle, quiet", 21, true, false, 0.4125f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        game::collisionSound& sound = Vehicle();
        AudioSource& source = *sound.colAudio;
        EXPECT_EQ(source.OutputAudioMixerGroup(), collisions);
        EXPECT_FALSE(source.Loop());
        EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.8f);
        // Silences anything started earlier, so that playing afterwards can only come from this
        // row's impact.
        source.Stop();
        // Puts the last reading far enough back for the next frame to read the sum.
        sound.lastTime = -1.0f;
        sound.sumImpactVelocity = Vector3(0, 0, row.speed);
        RunFrames(1);
        EXPECT_FLOAT_EQ(sound.impactSpeed, row.speed);
        EXPECT_EQ(source.IsPlaying(), row.plays);
        if (row.plays) {
            EXPECT_EQ(source.Clip(), row.heavy ? great : middle);
            EXPECT_NEAR(source.Volume(), row.volume, 1e-5f);
        }
        // Each row builds a new van, so the old one has to go first. The frame after it lets the
        // destruction finish, and the references taken above must not be used beyond it.
        ActiveScene().ForEachObject([&](SceneObject& o) { Rt().Destroy(&o); });
        RunFrames(1);
    }
}

TEST_F(VehicleSoundTest, ImpactsAreReadOncePerJitteredIntervalAndMissingPartsAreLoggedOnce) {
    game::collisionSound& sound = Vehicle();
    struct Row {
        const char* what;
        float sinceLast;
        bool reads;
    };
    // what, seconds since lastTime -> the sum is read (and emptied) this frame
    const Row rows[] = {
        {"0.05 s -> not yet, the sum waits", 0.05f, false},
        {"a whole interval -> read", 0.1001f, true},
        {"well past -> read", 1.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Written anew for each row, because a reading empties it.
        sound.sumImpactVelocity = Vector3(0, 0, 5);
        // The next frame's time is `now` plus one frame.
        sound.lastTime = Rt().Clock().Time() + 1.0f / 60.0f - row.sinceLast;
        // The reading time was set so that exactly the row's number of seconds has passed when
        // this frame runs.
        RunFrames(1);
        EXPECT_FLOAT_EQ(sound.localImpactVelocity.z, row.reads ? 5.0f : 0.0f);
        EXPECT_FLOAT_EQ(sound.sumImpactVelocity.z, row.reads ? 0.0f : 5.0f);
        // Read: the next window starts at the time, moved by interval x the draw (-0.4 here).
        if (row.reads) {
            // The interval of 0.1 s times the draw of -0.4 moves the start back by 0.04 s, so the
            // next reading falls due after about 0.06 s instead of 0.1.
            EXPECT_NEAR(sound.lastTime, Rt().Clock().Time() - 0.04f, 1e-4f);
        }
    }

    // No "collisions" group and no heavy clips: each said once, the middle crash still plays.
    ActiveScene().ForEachObject([&](SceneObject& o) { Rt().Destroy(&o); });
    // Completes the destruction; the first van's sound must not be touched from here on.
    RunFrames(1);
    game::collisionSound& bare = Vehicle(false);
    bare.greatSound.clear();
    // Two heavy impacts in a row show that the missing clips are reported once and not per impact.
    // The middle impact comes last, so its sound is the one still playing at the end.
    for (float speed : {150.0f, 150.0f, 50.0f}) {
        bare.lastTime = -10.0f;
        // Along x this time: the length of the sum counts, not its direction.
        bare.sumImpactVelocity = Vector3(speed, 0, 0);
        RunFrames(1);
    }
    EXPECT_EQ(Logged().Count("collisionSound on 'Van': no mixer group \"collisions\"; crash sounds play unmixed"), 1);
    EXPECT_EQ(Logged().Count("collisionSound on 'Van' has no greatSound clips; skipped"), 1);
    EXPECT_TRUE(bare.colAudio->IsPlaying());
    EXPECT_EQ(bare.colAudio->OutputAudioMixerGroup(), nullptr);
}

TEST_F(VehicleSoundTest, TheBackgroundSoundLoopsFromATenthOfASecondAfterItsFirstFrame) {
    SceneObject* bus = ActiveScene().CreateObject("Bus");
    auto* controller = bus->AddComponent<game::BusSoundController>();
    controller->BgSourceClip = middle;
    // The source is made in the first frame, but the clip waits for its delay.
    RunFrames(1);
    ASSERT_TRUE(controller->BgSource);
    EXPECT_TRUE(controller->BgSource->Loop());
    EXPECT_EQ(controller->BgSource->Clip(), middle);
    EXPECT_FALSE(controller->BgSource->IsPlaying());
    RunSeconds(0.05f);
    EXPECT_FALSE(controller->BgSource->IsPlaying());
    // 0.15 s have now passed since the first frame, which is beyond the delay of 0.1 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(controller->BgSource->IsPlaying());

    SceneObject* quiet = ActiveScene().CreateObject("Quiet");
    auto* none = quiet->AddComponent<game::BusSoundController>();
    RunSeconds(0.5f);
    // Without a clip the source is still created; it just never starts, and the log says why.
    EXPECT_TRUE(none->BgSource);
    EXPECT_FALSE(none->BgSource->IsPlaying());
    EXPECT_TRUE(Logged().Contains("BusSoundController on 'Quiet' has no BgSourceClip; no sound"));
}

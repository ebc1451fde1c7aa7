/*
 * Puts a sound, an exhaust and a blinking lamp on the fixture's car and checks that they follow
 * the engine. The test wires the parts to the car's root object, then alternates between changing
 * the throttle or the engine state and calling Drive, which gives the components time to react
 * before each check. Readings taken at idle are the baseline for those under throttle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/EngineSound.h"
#include "game/vehicles/VehicleEffect.h"
#include "game/vehicles/VehicleTypes.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/packages/vehicle/VehicleFixture.h"

using namespace engine;

namespace {

class EngineSoundTest : public vehicle_test::VehicleFixture {
  protected:
    EngineSoundTest() { game::RegisterVehicleTypes(Rt().Types()); }
};

}  // namespace

TEST_F(EngineSoundTest, TheEngineLoopRisesWithTheRpmAndTheVehicleWaitsBlinkingWithTheEngineOff) {
    Ground();
    vehicle::CarController& car = Car();
    SceneObject& root = car.GetObject();
    // 4800 mono samples at 48000 Hz last 0.1 s, so the source can still be playing after half a
    // second only if it loops.
    root.AddComponent<game::BusSoundController>()->BgSourceClip =
        AudioClip::Create("Engine", std::vector<float>(4800, 0.1f), 1, 48000, Rt().GetLog());
    auto* sound = root.AddComponent<game::EngineSound>();
    SceneObject* exhaust = ActiveScene().CreateObject("Exhaust", &root.GetTransform());
    sound->exhaust = exhaust->AddComponent<ParticleSystem>();
    SceneObject* lamp = ActiveScene().CreateObject("TailLight", &root.GetTransform());
    auto* blink = root.AddComponent<game::VehicleEffect>();
    blink->Meshes.emplace_back(lamp);
    sound->waiting = blink;

    Drive(0.5f);
    // Only the clip was assigned above; BgSource is read after the first Drive, once the
    // controller has had frames to provide it.
    AudioSource& source = *root.GetComponent<game::BusSoundController>()->BgSource;
    EXPECT_TRUE(source.IsPlaying());
    const float idle = source.Pitch();
    EXPECT_FALSE(blink->Blinking());
    EXPECT_TRUE(sound->exhaust->IsPlaying());
    In().SetAxisValue(vehicle::kThrottleAxis, 1.0f);
    Drive(2.0f);
    EXPECT_GT(car.EngineRpm(), 1500.0f);
    EXPECT_GT(source.Pitch(), idle + 0.1f);
    EXPECT_GT(source.Volume(), sound->idleVolume);

    In().SetAxisValue(vehicle::kThrottleAxis, 0.0f);
    car.SetEngineRunning(false);
    Drive(0.5f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    EXPECT_FALSE(sound->exhaust->IsPlaying());
    EXPECT_TRUE(blink->Blinking());
    car.SetEngineRunning(true);
    Drive(0.1f);
    EXPECT_FALSE(blink->Blinking());
    // Blinking toggles the lamp, so it could stop in a dark phase; the effect has to leave it
    // switched on.
    EXPECT_TRUE(lamp->ActiveSelf());
}

/*
 * Checks the blinking of a vehicle's meshes: the rhythm, the stop and a second start while it is
 * already running. The fixture makes a van with two child meshes, and the tests sample whether
 * both are shown at chosen times after the start. The times lie between the expected flips, so a
 * frame more or less does not change the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/vehicles/VehicleEffect.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class VehicleEffectTest : public testing_support::RuntimeFixture {
  protected:
    VehicleEffectTest() {
        game::RegisterVehicleTypes(Rt().Types());
        SceneObject* van = ActiveScene().CreateObject("Van");
        effect = van->AddComponent<game::VehicleEffect>();
        for (const char* name : {"Body", "Cab"})
            effect->Meshes.emplace_back(ActiveScene().CreateObject(name, &van->GetTransform()));
    }
    // Both meshes shown (1), both hidden (0), or mixed (-1).
    int Shown() const {
        // Both meshes must flip together; -1 never equals an expected value, so a half-done flip
        // fails the test.
        const bool a = effect->Meshes[0]->ActiveSelf(), b = effect->Meshes[1]->ActiveSelf();
        return a == b ? (a ? 1 : 0) : -1;
    }
    // Runs until `seconds` after the moment `mark` was taken.
    void RunUntil(float& clock, float seconds) {
        // Only the difference is run: from 0.1 to 0.3 is 0.2 seconds. Times therefore have to be
        // given in rising order.
        RunSeconds(seconds - clock);
        clock = seconds;
    }

    game::VehicleEffect* effect = nullptr;
};

}  // namespace

TEST_F(VehicleEffectTest, BlinkingFlipsTheMeshesEveryFifthOfASecondUntilStopped) {
    // Sent by name, so the method has to be reachable as a message as well as by a direct call.
    effect->GetObject().SendMessage("StartBlinking");
    float clock = 0.0f;
    struct Row {
        float at;
        int shown;
    };
    // seconds after StartBlinking -> meshes shown (value starts false: the first flip hides them)
    for (Row row : {Row{0.1f, 1}, Row{0.3f, 0}, Row{0.5f, 1}, Row{0.7f, 0}, Row{0.9f, 1}}) {
        SCOPED_TRACE(row.at);
        RunUntil(clock, row.at);
        EXPECT_EQ(Shown(), row.shown);
    }
    // The flip at 1.0 has just hidden the meshes, so stopping now has something to put right.
    RunUntil(clock, 1.05f);
    EXPECT_EQ(Shown(), 0);
    effect->GetObject().SendMessage("StopBlinking");
    // Shown again within the call itself; no frame has run since the message.
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(effect->Blinking());
    RunUntil(clock, 2.0f);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(VehicleEffectTest, StartingAgainWhileBlinkingRestartsTheOneRoutine) {
    effect->StartBlinking();
    float clock = 0.0f;
    RunUntil(clock, 0.1f);
    effect->StartBlinking();
    // The first routine would have flipped at 0.2; only the new one flips, at 0.3, 0.5, ...
    RunUntil(clock, 0.25f);
    // A first routine left running would have hidden the meshes at 0.2.
    EXPECT_EQ(Shown(), 1);
    RunUntil(clock, 0.35f);
    EXPECT_EQ(Shown(), 0);
    RunUntil(clock, 0.45f);
    EXPECT_EQ(Shown(), 0);
    RunUntil(clock, 0.55f);
    EXPECT_EQ(Shown(), 1);
    // The meshes are already shown, so only a routine that outlived the stop could change what is
    // seen later.
    effect->StopBlinking();
    RunUntil(clock, 1.5f);
    EXPECT_EQ(Shown(), 1);
}

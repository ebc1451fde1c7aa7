#include "app/FrameLoop.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/platform/PlatformServices.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using app::FrameLoop;

// Asks the game to quit from its third Update, as a "Quit" button would.
class QuitOnThirdUpdate : public engine::Behaviour {
  public:
    void Update() override {
        if (++updates == 3) GetRuntime().Platform().Quit();
    }
    int updates = 0;
};

class FrameLoopTest : public testing_support::RuntimeFixture {
  protected:
    static FrameLoop::Settings Settings(std::optional<double> runFor, bool fast) {
        FrameLoop::Settings s;
        s.runFor = runFor;
        s.fast = fast;
        return s;
    }
};

TEST_F(FrameLoopTest, RunForCountsTimeWithoutTheGameClocksScale) {
    // Half speed: one second of 1/60 s frames is half a second of game time, and the run ends.
    Rt().Clock().SetTimeScale(0.5f);
    FrameLoop loop(Rt(), Settings(1.0, true));
    FrameLoop::Outcome out = loop.Run();
    EXPECT_EQ(out.reason, FrameLoop::StopReason::RunTimeReached);
    EXPECT_EQ(out.frames, 60);
    EXPECT_NEAR(out.gameTime, 0.5, 0.01);

    // A stopped clock does not hold the run either.
    Rt().Clock().SetTimeScale(0.0f);
    FrameLoop held(Rt(), Settings(2.0, true));
    EXPECT_EQ(held.Run().reason, FrameLoop::StopReason::RunTimeReached);
}

TEST_F(FrameLoopTest, QuitEndsTheLoopAfterTheFrameThatAskedBeforeTheRunTime) {
    auto* quitter = ActiveScene().CreateObject("Quit button")->AddComponent<QuitOnThirdUpdate>();
    FrameLoop loop(Rt(), Settings(10.0, true));
    FrameLoop::Outcome out = loop.Run();
    EXPECT_EQ(out.reason, FrameLoop::StopReason::QuitRequested);
    EXPECT_EQ(out.frames, 3);
    EXPECT_EQ(quitter->updates, 3);
}

TEST_F(FrameLoopTest, InterruptionIsCheckedBeforeEveryFrame) {
    int checks = 0;
    FrameLoop::Settings settings = Settings(std::nullopt, true);
    settings.interrupted = [&checks] { return ++checks > 4; };
    FrameLoop loop(Rt(), settings);
    FrameLoop::Outcome out = loop.Run();
    EXPECT_EQ(out.reason, FrameLoop::StopReason::Interrupted);
    EXPECT_EQ(out.frames, 4);
}

TEST_F(FrameLoopTest, PacedFramesFollowTheTargetFrameRate) {
    Rt().Platform().SetTargetFrameRate(20);
    FrameLoop loop(Rt(), Settings(0.25, false));
    FrameLoop::Outcome out = loop.Run();
    // At 20 frames a second a quarter second of real time is about 5 frames; a slow machine
    // gives fewer, never more (each measured delta is at least one interval).
    EXPECT_GE(out.frames, 1);
    EXPECT_LE(out.frames, 6);
    EXPECT_GE(out.gameTime, 0.25);
}

}  // namespace

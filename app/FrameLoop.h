#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// Drives the runtime's frames while no window does: paced in real time at the target frame rate,
// or back to back with a fixed step.
class FrameLoop {
  public:
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kFastStep = 1.0f / 60.0f;

    enum class StopReason { RunTimeReached, QuitRequested, Interrupted, Finished };

    struct Settings {
        // Stop once game time (the clock's Time()) reaches this. A time scale of 0 stops the game
        // clock, and then the loop keeps running: only the game, a quit or a signal ends it.
        std::optional<double> runFor;
        bool fast = false;
        // Paced in real time, but every frame steps 1/60 s of game time, as a --fast run does: a
        // recorded session then replays frame for frame.
        bool fixedStep = false;
        // Checked before every frame; true stops the loop (a received signal).
        std::function<bool()> interrupted;
        // Called before every frame (the window's event pump, a scenario's next actions); false
        // ends the loop after that frame is skipped (the window closed, the scenario finished).
        std::function<bool()> beforeFrame;
    };

    struct Outcome {
        StopReason reason = StopReason::RunTimeReached;
        int64_t frames = 0;
        double gameTime = 0.0;
    };

    FrameLoop(engine::Runtime& runtime, Settings settings);

    // Runs frames until one of the stop conditions holds; always runs at least one frame unless
    // interrupted first, so the start scene is built.
    Outcome Run();

    // The frame interval the game asked for: PlatformServices::TargetFrameRate(), where -1 or 0
    // means kDefaultFrameRate. Read every frame, since the game may change it.
    static double FrameInterval(int targetFrameRate);

    static std::string Describe(const Outcome& outcome);

  private:
    engine::Runtime& runtime_;
    Settings settings_;
};

}  // namespace app

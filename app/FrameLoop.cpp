/*
 * Runs the engine's frames one after another until a stop condition holds. Each pass checks for an
 * interrupt, picks the time step, lets the beforeFrame hook act, runs the frame and then asks
 * whether to stop. Only a pass that goes on reaches the pacing sleep. The frame count, the reason
 * and the game time end up in an Outcome, which Describe turns into one readable line.
 */
#include "app/FrameLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
}

FrameLoop::FrameLoop(engine::Runtime& runtime, Settings settings)
    : runtime_(runtime), settings_(std::move(settings)) {}

double FrameLoop::FrameInterval(int targetFrameRate) {
    // The test for a positive rate also keeps 0 out of the division; a rate of 30 gives 0.0333 s.
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

FrameLoop::Outcome FrameLoop::Run() {
    Outcome outcome;
    auto previous = Clock::now();
    auto deadline = previous;
    bool first = true;

    while (true) {
        if (settings_.interrupted && settings_.interrupted()) {
            outcome.reason = StopReason::Interrupted;
            break;
        }

        float delta = kFastStep;
        auto interval = std::chrono::duration<double>(FrameInterval(runtime_.Platform().TargetFrameRate()));
        if (!settings_.fast && !settings_.fixedStep) {
            auto now = Clock::now();
            // The first frame has no previous one to measure from; it counts as one interval.
            delta = first ? static_cast<float>(interval.count())
                          : std::chrono::duration<float>(now - previous).count();
            // Moved on only where the step is measured, so the next delta spans this whole pass,
            // sleep included.
            previous = now;
        }
        first = false;

        if (settings_.beforeFrame && !settings_.beforeFrame()) {
            outcome.reason = StopReason::Finished;
            break;
        }
        runtime_.Frame(delta);
        ++outcome.frames;

        if (runtime_.QuitRequested()) {
            outcome.reason = StopReason::QuitRequested;
            break;
        }
        // Unscaled: a level holds its clock while the objective panel is up, and a run must still end.
        if (settings_.runFor && runtime_.Clock().UnscaledTimeAsDouble() >= *settings_.runFor) {
            outcome.reason = StopReason::RunTimeReached;
            break;
        }

        if (!settings_.fast) {
            // The deadline advances by one interval instead of starting from now, so the sleep
            // absorbs the frame's own cost: at 60 frames a second, a frame that took 5 ms sleeps
            // about 11.7 ms.
            deadline += std::chrono::duration_cast<Clock::duration>(interval);
            // Being up to one interval late is made good by skipping sleep: 10 ms behind at 60
            // frames a second keeps the schedule, 50 ms behind resets it.
            auto now = Clock::now();
            // After a stall, start pacing afresh instead of rushing frames to catch up.
            if (deadline < now - std::chrono::duration_cast<Clock::duration>(interval)) deadline = now;
            std::this_thread::sleep_until(deadline);
        }
    }

    outcome.gameTime = runtime_.Clock().TimeAsDouble();
    return outcome;
}

std::string FrameLoop::Describe(const Outcome& outcome) {
    const char* why = "";
    switch (outcome.reason) {
        case StopReason::RunTimeReached:
            why = "the run time was reached";
            break;
        case StopReason::QuitRequested:
            why = "the game asked to quit";
            break;
        case StopReason::Interrupted:
            why = "a stop signal was received";
            break;
        case StopReason::Finished:
            why = "the window closed or the scenario finished";
            break;
    }
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "Stopping after %lld frame%s and %.3f s of game time: %s",
                  static_cast<long long>(outcome.frames), outcome.frames == 1 ? "" : "s", outcome.gameTime,
                  why);
    return buffer;
}

}  // namespace app

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScenarioScript.h"

namespace engine {
class Runtime;
class Input;
class SceneObject;
}  // namespace engine

namespace app {

// Plays a ScenarioScript against a runtime, one call before every frame. Input is fed through
// engine::Input, so it takes effect in the frame that follows the call. Every action is echoed as
// "[scenario] line N: <line>"; a failed expectation logs an error and is counted, and the run goes
// on so one run reports every failure.
class ScenarioRunner {
  public:
    ScenarioRunner(engine::Runtime& runtime, ScenarioScript script);
    // Takes its log capture off the runtime's log; the runner must go before the runtime.
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs every action that is due. True: run the frame. The frame after the last action still
    // runs, so that action is seen (a load happens, a pressed key reads down); the call after it
    // returns false. `quit` returns false at once.
    bool BeforeFrame();
    int Failures() const { return failures_; }
    // Writes the frame as it stands to a PNG; false with the reason. Set where there is a window;
    // without one, `capture` logs that nothing was captured and the run goes on.
    using FrameCapture = std::function<bool(const std::filesystem::path& file, std::string& error)>;
    void SetFrameCapture(FrameCapture capture) { frameCapture_ = std::move(capture); }
    // A `wait` still running after this much unscaled time logs one warning (the game clock may be
    // held at a time scale of 0).
    static constexpr double kSlowWaitWarningSeconds = 120.0;
    // True once every action has run or `quit` was reached.
    bool Finished() const { return finished_; }

  private:
    class LogCapture;
    using Action = ScenarioScript::Action;

    // Starts the action; false while it is a wait that is not over yet.
    bool Start(const Action& action);
    bool WaitOver(const Action& action);
    void Perform(const Action& action);
    void Expect(const Action& action);
    void Fail(const Action& action, const std::string& expected, const std::string& got);
    // The control of type T on the active object of that name; nullptr, with the failure counted,
    // when there is none.
    template <class T>
    T* Control(const Action& action, const std::string& what);
    bool DeveloperGuiTakes(float x, float y) const;
    // The object of that name, active or not, in the active scene or kept across loads.
    engine::SceneObject* FindAny(const std::string& name) const;

    engine::Runtime& runtime_;
    engine::Input& input_;
    ScenarioScript script_;
    std::shared_ptr<LogCapture> capture_;
    size_t next_ = 0;
    // Set while the action at next_ is a wait that has begun.
    bool waiting_ = false;
    double waitUntil_ = 0.0;
    // Unscaled time when the wait began, and whether the slow-wait warning was given.
    double waitStartedReal_ = 0.0;
    bool waitWarned_ = false;
    int64_t waitUntilFrame_ = 0;
    // wait-logged: the wall-clock moment it gives up.
    std::chrono::steady_clock::time_point waitDeadline_;
    std::vector<engine::KeyCode> tapped_;
    bool lastFrame_ = false;
    bool finished_ = false;
    int failures_ = 0;
    FrameCapture frameCapture_;
};

}  // namespace app

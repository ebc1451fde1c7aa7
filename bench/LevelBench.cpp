#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "game/play/Timer.h"
#include "game/vehicles/EngineStart.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/VehicleInput.h"

// One frame of the level scene (level 1, the van circling under power with its engine started, HUD
// and level behaviours running, headless) beside the physics step inside that same frame. The step
// is timed in place, between the last FixedUpdate of a fixed step and the first FixedUpdate or
// Update after it, so it is the very step the frame ran: a step timed on its own, outside a frame,
// skips the vehicle's FixedUpdate and double-steps the world between frames. BM_LevelFrameVsStep
// reports frame / step as "ratio" (goal: at most 2), the steps per frame and the van's speed, so a
// parked van or a frame without a step shows in the numbers.

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

struct StepProbe {
    Clock::time_point fixedEnd;
    bool open = false;
    double stepSeconds = 0.0;
    long steps = 0;
};
StepProbe probe;

// Last in every fixed step: the physics step starts when it returns.
class StepStartProbe : public Behaviour {
  public:
    void FixedUpdate() override {
        probe.fixedEnd = Clock::now();
        probe.open = true;
    }
};

// First after a physics step: the next fixed step's FixedUpdate or the frame's Update.
class StepEndProbe : public Behaviour {
  public:
    void FixedUpdate() override { Close(); }
    void Update() override { Close(); }

  private:
    static void Close() {
        if (!probe.open) return;
        probe.stepSeconds += std::chrono::duration<double>(Clock::now() - probe.fixedEnd).count();
        ++probe.steps;
        probe.open = false;
    }
};

class Level {
  public:
    Level() {
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.contentDir = DD_CONTENT_DIR;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-level-bench";
        runtime_ = std::make_unique<Runtime>(options);
        content::RegisterContent(*runtime_);
        runtime_->Types().Register<StepStartProbe>("StepStartProbe").ExecutionOrder(1000000);
        runtime_->Types().Register<StepEndProbe>("StepEndProbe").ExecutionOrder(-1000000);
        runtime_->Process<content::ContentOptions>().publisherServices = false;
        runtime_->Store().SetInt("SelectedLevel", 0);
        runtime_->Scenes().LoadScene("GamePlay");
        for (int i = 0; i < 70; ++i) runtime_->Frame(0.02f);
        Scene& scene = runtime_->ActiveScene();
        if (auto* controller = scene.FindObjectOfType<game::GameplayController>(true)) controller->Ok_Objective();
        if (auto* start = scene.FindObjectOfType<game::EngineStart>(true)) start->ButtonClick();
        car_ = scene.FindObjectOfType<vehicle::CarController>(false);
        timer_ = scene.FindObjectOfType<game::Timer>(true);
        if (timer_) fullClock_ = timer_->CurrentTime;
        // A slow circle to the right that stays clear of the level's cones and walls.
        Input& input = runtime_->Process<Input>();
        input.SetAxisValue(vehicle::kThrottleAxis, 0.25f);
        input.SetAxisValue(vehicle::kSteerAxis, 1.0f);
        for (int i = 0; i < 100; ++i) runtime_->Frame(0.02f);
        SceneObject* probes = scene.CreateObject("StepProbes");
        probes->AddComponent<StepStartProbe>();
        probes->AddComponent<StepEndProbe>();
        runtime_->Frame(0.02f);
        probe = StepProbe{};
    }

    // A frame holding exactly one fixed step.
    [[gnu::noinline]] void Frame() { runtime_->Frame(0.02f); }
    float Speed() const { return car_ ? std::fabs(car_->Speed()) : 0.0f; }
    // The level's clock back to full, between timed frames: run out, it would fail the level and
    // the frames after would crawl at a hundredth of the game's speed with hardly any steps.
    void KeepClockFull() {
        if (timer_) timer_->CurrentTime = fullClock_;
    }

  private:
    std::unique_ptr<Runtime> runtime_;
    vehicle::CarController* car_ = nullptr;
    game::Timer* timer_ = nullptr;
    float fullClock_ = 0.0f;
};

void BM_LevelFrameVsStep(benchmark::State& state) {
    Level level;
    double frame = 0.0;
    long frames = 0;
    float slowest = 1e9f;
    for (auto _ : state) {
        auto a = Clock::now();
        level.Frame();
        frame += std::chrono::duration<double>(Clock::now() - a).count();
        ++frames;
        if ((frames & 63) == 0) {
            slowest = std::min(slowest, level.Speed());
            level.KeepClockFull();
        }
    }
    if (frames < 64) slowest = level.Speed();
    if (slowest < 1.0f) state.SkipWithError("the van is not driving: the frame would be timed parked");
    if (probe.steps < frames) state.SkipWithError("a frame ran without its physics step");
    state.counters["frame_us"] = benchmark::Counter(frame * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["step_us"] = probe.steps ? probe.stepSeconds * 1e6 / static_cast<double>(probe.steps) : 0.0;
    state.counters["steps_per_frame"] = frames ? static_cast<double>(probe.steps) / static_cast<double>(frames) : 0.0;
    state.counters["min_kmh"] = slowest;
    state.counters["ratio"] = probe.stepSeconds > 0.0 ? frame / probe.stepSeconds : 0.0;
}
BENCHMARK(BM_LevelFrameVsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "packages/vehicle/VehicleInput.h"

// One frame of the level scene (level 1, the van circling under the chase camera, HUD and level
// behaviours running, headless) beside the physics step of the same frame alone. BM_LevelFrameVsStep
// times both in turn in one loop and reports frame / step as "ratio"; the goal is at most 2.

namespace {

using namespace engine;

class Level {
  public:
    Level() {
        RuntimeOptions options;
        options.inMemoryStore = true;
        options.contentDir = DD_CONTENT_DIR;
        options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-level-bench";
        runtime_ = std::make_unique<Runtime>(options);
        content::RegisterContent(*runtime_);
        runtime_->Process<content::ContentOptions>().publisherServices = false;
        runtime_->Store().SetInt("SelectedLevel", 0);
        runtime_->Scenes().LoadScene("GamePlay");
        for (int i = 0; i < 70; ++i) runtime_->Frame(0.02f);
        if (auto* controller = runtime_->ActiveScene().FindObjectOfType<game::GameplayController>(true))
            controller->Ok_Objective();
        // A slow circle to the right that stays clear of the level's cones and walls.
        Input& input = runtime_->Process<Input>();
        input.SetAxisValue(vehicle::kThrottleAxis, 0.25f);
        input.SetAxisValue(vehicle::kSteerAxis, 1.0f);
        for (int i = 0; i < 100; ++i) runtime_->Frame(0.02f);
    }

    // A frame holding exactly one fixed step.
    [[gnu::noinline]] void Frame() { runtime_->Frame(0.02f); }
    [[gnu::noinline]] void Step() { runtime_->Process<Physics>().Step(); }

  private:
    std::unique_ptr<Runtime> runtime_;
};

void BM_LevelFrameVsStep(benchmark::State& state) {
    Level level;
    using Clock = std::chrono::steady_clock;
    double frame = 0.0, step = 0.0;
    for (auto _ : state) {
        auto a = Clock::now();
        level.Frame();
        auto b = Clock::now();
        level.Step();
        auto c = Clock::now();
        frame += std::chrono::duration<double>(b - a).count();
        step += std::chrono::duration<double>(c - b).count();
    }
    state.counters["frame_us"] = benchmark::Counter(frame * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["step_us"] = benchmark::Counter(step * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = step > 0.0 ? frame / step : 0.0;
}
BENCHMARK(BM_LevelFrameVsStep)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.Frame();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelPhysicsStep(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.Step();
}
BENCHMARK(BM_LevelPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A runtime with the game's content drawing into a hidden 640x360 window through the display-less
// driver; nullptr without GL.
std::unique_ptr<engine::Runtime> MakeRuntime() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!engine::GraphicsDevice::OffscreenAvailable()) return nullptr;
    engine::RuntimeOptions options;
    options.inMemoryStore = true;
    auto runtime = std::make_unique<engine::Runtime>(options);
    content::RegisterContent(*runtime);
    engine::WindowOptions window;
    window.width = 640;
    window.height = 360;
    window.hidden = true;
    window.vSyncCount = 0;
    if (!engine::Renderer::Of(*runtime).AttachWindow(window)) return nullptr;
    return runtime;
}

// One camera clearing to its background and nothing else: the cost of a frame that draws nothing.
std::unique_ptr<engine::Runtime> MakeEmptyRuntime() {
    auto runtime = MakeRuntime();
    if (runtime) runtime->ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
    return runtime;
}

std::unique_ptr<engine::Runtime> MakeWaterRuntime() {
    auto runtime = MakeRuntime();
    if (!runtime) return nullptr;
    runtime->Scenes().LoadScene(content::kWaterSceneName);
    runtime->Frame(kFrame);
    return runtime;
}

// A frame, waiting until the GPU is done with it so the software rasteriser's work is counted.
void Frame(engine::Runtime& runtime) {
    runtime.Frame(kFrame);
    engine::Renderer::Of(runtime).Device()->Finish();
}

void BM_EmptyFrame(benchmark::State& state) {
    auto runtime = MakeEmptyRuntime();
    if (!runtime) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    Frame(*runtime);
    for (auto _ : state) Frame(*runtime);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

// The water scene (reflection pass included). "x_empty" is its frame time over an empty frame's, the empty
// frame run untimed beside each water frame so both see the same machine load.
void BM_WaterSceneFrame(benchmark::State& state) {
    auto empty = MakeEmptyRuntime();
    auto water = MakeWaterRuntime();
    if (!empty || !water) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    for (int i = 0; i < 10; ++i) {
        Frame(*empty);
        Frame(*water);
    }
    std::chrono::duration<double> emptyTime{0}, waterTime{0};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Frame(*water);
        auto middle = std::chrono::steady_clock::now();
        state.PauseTiming();
        Frame(*empty);
        emptyTime += std::chrono::steady_clock::now() - middle;
        state.ResumeTiming();
        waterTime += middle - start;
    }
    state.counters["x_empty"] = emptyTime.count() > 0.0 ? waterTime.count() / emptyTime.count() : 0.0;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WaterSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

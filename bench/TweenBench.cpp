/*
 * Measures tweens from two sides: the cost of a frame while many are running, and the cost of
 * starting and stopping a few on one object. Both benchmarks use a runtime with no window
 * attached, so no drawing is timed. Tweens are started against a scene object and then advance
 * through Runtime::Frame.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<engine::Runtime> MakeRuntime() {
    engine::RuntimeOptions options;
    options.inMemoryStore = true;
    return std::make_unique<engine::Runtime>(options);
}

// One frame with 1,000 running tweens: moves, scales and value tweens that loop forever.
void BM_FrameWithRunningTweens(benchmark::State& state) {
    auto runtime = MakeRuntime();
    const int count = static_cast<int>(state.range(0));
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* o = runtime->ActiveScene().CreateObject("Tweened " + std::to_string(i));
        // Durations run from 1.0 to 1.6 s, so the loops don't all turn round on the same frame,
        // and easetype is spread over 0 to 32. Tween 10 gets 1.0 + 3 * 0.1 = 1.3 s and easetype
        // 10.
        const tween::Args shared{{"time", 1.0 + i % 7 * 0.1}, {"looptype", "pingPong"}, {"easetype", i % 33}};
        switch (i % 3) {
            case 0: tween::MoveTo(*o, tween::Args(shared).Set("position", engine::Vector3(5, 0, 0))); break;
            case 1: tween::ScaleTo(*o, tween::Args(shared).Set("scale", engine::Vector3(2, 2, 2))); break;
            default:
                tween::ValueTo(*o, tween::Args(shared).Set("from", 0.0).Set("to", 1.0).Set(
                                       "onupdate", [&sink](const tween::Value& v) { sink += static_cast<float>(*v.Number()); }));
        }
    }
    runtime->Frame(kFrame);  // their first frame
    for (auto _ : state) runtime->Frame(kFrame);
    // Counts as a use of the sum, so the compiler can't drop the callback's additions.
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000);

// Starting and stopping: what a screen pays when it shows and hides its animations.
void BM_StartAndStopTweens(benchmark::State& state) {
    auto runtime = MakeRuntime();
    engine::SceneObject* o = runtime->ActiveScene().CreateObject("Panel");
    for (auto _ : state) {
        for (int i = 0; i < 7; ++i) tween::ScaleTo(*o, {{"scale", engine::Vector3(2, 2, 2)}, {"time", 0.5}});
        // Stopped before a frame has run, so the 0.5 s never plays out. The frame that follows is
        // timed as well, so each of the seven items carries a seventh of it.
        tween::Stop(*o);
        runtime->Frame(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(BM_StartAndStopTweens);

}  // namespace

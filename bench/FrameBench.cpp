#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObjects = 1000;

// The cheapest useful per-frame behaviour: it drifts its object along X.
class Drifter : public engine::Behaviour {
  public:
    void Update() override { GetTransform().Translate(engine::Vector3(Clock().DeltaTime(), 0.0f, 0.0f)); }
};

// A behaviour with lifecycle hooks but no per-frame one, so it never joins the update lists.
class Marker : public engine::Behaviour {
  public:
    void Start() override { started = true; }
    bool started = false;
};

std::unique_ptr<engine::Runtime> MakeRuntime() {
    engine::RuntimeOptions options;
    options.inMemoryStore = true;
    return std::make_unique<engine::Runtime>(options);
}

template <class B>
void Populate(engine::Runtime& runtime, int count) {
    for (int i = 0; i < count; ++i)
        runtime.ActiveScene().CreateObject("Object " + std::to_string(i))->AddComponent<B>();
    // Start and the first-frame bookkeeping are not what is measured.
    runtime.Frame(kFrame);
}

void RunFrames(benchmark::State& state, engine::Runtime& runtime) {
    for (auto _ : state) runtime.Frame(kFrame);
    state.SetItemsProcessed(state.iterations());
}

// The fixed cost of a frame: clock, fixed steps, dispatch loops and flushes with nothing to do.
void BM_FrameEmptyScene(benchmark::State& state) {
    auto runtime = MakeRuntime();
    runtime->Frame(kFrame);
    RunFrames(state, *runtime);
}
BENCHMARK(BM_FrameEmptyScene);

void BM_FrameUpdatingObjects(benchmark::State& state) {
    auto runtime = MakeRuntime();
    Populate<Drifter>(*runtime, kObjects);
    RunFrames(state, *runtime);
}
BENCHMARK(BM_FrameUpdatingObjects);

// Should cost about as much as the empty scene: objects without per-frame hooks are not walked.
void BM_FrameIdleObjects(benchmark::State& state) {
    auto runtime = MakeRuntime();
    Populate<Marker>(*runtime, kObjects);
    RunFrames(state, *runtime);
}
BENCHMARK(BM_FrameIdleObjects);

}  // namespace

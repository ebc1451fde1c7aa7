#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

// Tearing objects down: the time per object must not grow with how many go at once (a scene
// unloading, a level's props cleared). Each case runs at 1,000 and 4,000 objects; the "BigO" line
// of each family is the fitted growth, and items_per_second should stay about the same.

namespace {

using namespace engine;

// In the update lists, with a repeating call, like most of a level's behaviours.
class Ticking : public Behaviour {
  public:
    void Start() override { InvokeRepeating("tick", [] {}, 1.0f, 1.0f); }
    void Update() override {}
};

std::unique_ptr<Runtime> MakeRuntime() {
    RuntimeOptions options;
    options.inMemoryStore = true;
    options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-teardown-bench";
    return std::make_unique<Runtime>(options);
}

enum class Shape { Roots, Children, Colliders };

// `count` objects at the root, or under one parent, or at the root with a static box collider
// each; all started (one frame run).
std::vector<SceneObject*> Build(Runtime& runtime, int count, Shape shape, SceneObject*& parent) {
    Scene& scene = runtime.ActiveScene();
    Lifecycle& lifecycle = runtime.GetLifecycle();
    lifecycle.BeginBuild();
    parent = shape == Shape::Children ? scene.CreateObject("Parent") : nullptr;
    std::vector<SceneObject*> objects;
    objects.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SceneObject* o = scene.CreateObject("Prop", parent ? &parent->GetTransform() : nullptr);
        o->AddComponent<Ticking>();
        if (shape == Shape::Colliders) {
            o->GetTransform().SetPosition({static_cast<float>(i % 100) * 3.0f, 0.0f, static_cast<float>(i / 100) * 3.0f});
            o->AddComponent<BoxCollider>();
        }
        objects.push_back(o);
    }
    lifecycle.EndBuild();
    runtime.Frame(0.02f);
    return objects;
}

// Every object destroyed on its own, then the end-of-frame flush frees them together.
void Teardown(benchmark::State& state, Shape shape) {
    int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = MakeRuntime();
        SceneObject* parent = nullptr;
        std::vector<SceneObject*> objects = Build(*runtime, count, shape, parent);
        state.ResumeTiming();
        for (SceneObject* o : objects) runtime->Destroy(o);
        runtime->Frame(0.02f);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}

void BM_TeardownRoots(benchmark::State& state) { Teardown(state, Shape::Roots); }
void BM_TeardownChildrenOfOneParent(benchmark::State& state) { Teardown(state, Shape::Children); }
void BM_TeardownStaticColliders(benchmark::State& state) { Teardown(state, Shape::Colliders); }
BENCHMARK(BM_TeardownRoots)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeardownChildrenOfOneParent)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeardownStaticColliders)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMillisecond);

// The whole scene at once, as an unload does it.
void BM_DestroyAllNow(benchmark::State& state) {
    int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = MakeRuntime();
        SceneObject* parent = nullptr;
        Build(*runtime, count, Shape::Roots, parent);
        state.ResumeTiming();
        runtime->GetLifecycle().DestroyAllNow(runtime->ActiveScene());
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyAllNow)->Arg(1000)->Arg(4000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

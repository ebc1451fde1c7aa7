/*
 * Times whole rendered frames, first of an empty scene and then of one with 200 lit cubes. Each
 * benchmark builds its own runtime with MakeRenderingRuntime, fills the active scene and hands it
 * to RunFrames, which holds the timed loop. The runtime may come back null and must be tested
 * before use; the benchmark then reports an error and ends. Scene building stays outside the loop,
 * so the gap between the two results is what the cubes and their light add to a frame.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A runtime drawing into a hidden 640x360 window through the display-less driver; nullptr without GL.
std::unique_ptr<engine::Runtime> MakeRenderingRuntime() {
    // Set before the availability check and the window, because SDL reads the variable when its
    // video subsystem starts. The 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!engine::GraphicsDevice::OffscreenAvailable()) return nullptr;
    engine::RuntimeOptions options;
    options.inMemoryStore = true;
    auto runtime = std::make_unique<engine::Runtime>(options);
    engine::WindowOptions window;
    window.width = 640;
    window.height = 360;
    window.hidden = true;
    // With vsync on, a frame could wait for the display's refresh and the timings would show that
    // interval instead of the work.
    window.vSyncCount = 0;
    if (!engine::Renderer::Of(*runtime).AttachWindow(window)) return nullptr;
    engine::SceneObject* camera = runtime->ActiveScene().CreateObject("Camera");
    camera->GetTransform().SetPosition({0, 8, -22});
    camera->GetTransform().SetEulerAngles({20, 0, 0});
    camera->AddComponent<engine::Camera>()->SetClearFlags(engine::CameraClearFlags::SolidColor);
    return runtime;
}

// Frames until the GPU is done with each, so the software rasteriser's work is counted too.
void RunFrames(benchmark::State& state, engine::Runtime& runtime) {
    // An untimed frame first keeps one-off first-frame work out of the samples.
    runtime.Frame(kFrame);
    for (auto _ : state) {
        runtime.Frame(kFrame);
        engine::Renderer::Of(runtime).Device()->Finish();
    }
    // One item is one frame, so items_per_second reads as frames per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_RenderEmptyScene(benchmark::State& state) {
    auto runtime = MakeRenderingRuntime();
    if (!runtime) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    RunFrames(state, *runtime);
}
BENCHMARK(BM_RenderEmptyScene)->Unit(benchmark::kMillisecond);

// 200 lit cubes, each with its own material, on a 20 x 10 grid in front of the camera.
void BM_RenderLitCubes(benchmark::State& state) {
    auto runtime = MakeRenderingRuntime();
    if (!runtime) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    engine::Scene& scene = runtime->ActiveScene();
    scene.CreateObject("Sun")->AddComponent<engine::Light>()->GetTransform().SetEulerAngles({50, -30, 0});
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject* cube = engine::Primitives::Create(scene, engine::PrimitiveType::Cube);
        // Columns run from x = -14.25 to 19 * 1.5 - 14.25 = 14.25, centred on x = 0; the integer
        // division i / 20 gives the row. Cube 47 is column 7, row 2, so x = -3.75 and z = 3.
        cube->GetTransform().SetPosition({(i % 20) * 1.5f - 14.25f, 0.5f, (i / 20) * 1.5f});
        auto material = std::make_shared<engine::Material>("Standard");
        // Red cycles through five values and blue through seven, so 35 different colours pass
        // before the pattern repeats.
        material->SetColor(engine::Color(0.2f + (i % 5) * 0.2f, 0.5f, 1.0f - (i % 7) * 0.1f));
        cube->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
    RunFrames(state, *runtime);
}
BENCHMARK(BM_RenderLitCubes)->Unit(benchmark::kMillisecond);

}  // namespace

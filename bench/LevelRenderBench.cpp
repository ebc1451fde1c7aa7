/*
 * Renders the level scene into a hidden 640 by 360 window and reports the average drawing work per
 * frame. The runtime is set up first, then the window and renderers, then the level is loaded and
 * run until it has settled; only the frames after that are measured. The counts come from running
 * totals kept by the graphics device.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/render/UiRenderer.h"
#include "game/play/GameplayController.h"

// What one frame of the level scene (level 1 after its objective panel, HUD drawn) costs the GPU, at a
// quality level (the argument, 0 "Very Low" .. 5 "Ultra"): counters draw_calls, triangles and
// shadow_draw_calls per frame. The budget for a phone is 300 draw calls a frame at the default level.

namespace {

using namespace engine;

void BM_LevelSceneDrawCalls(benchmark::State& state) {
    // SDL picks its video driver when video starts, so this must come before the first graphics
    // call. The final 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!GraphicsDevice::OffscreenAvailable()) {
        state.SkipWithError("no GL context can be made here");
        return;
    }
    RuntimeOptions options;
    options.inMemoryStore = true;
    options.contentDir = DD_CONTENT_DIR;
    options.persistentDataDir = std::filesystem::temp_directory_path() / "dd-level-render-bench";
    auto runtime = std::make_unique<Runtime>(options);
    content::RegisterContent(*runtime);
    runtime->Process<content::ContentOptions>().publisherServices = false;
    runtime->Platform().SetQualityLevel(static_cast<int>(state.range(0)));
    WindowOptions window;
    window.width = 640;
    window.height = 360;
    window.hidden = true;
    window.vSyncCount = 0;
    Renderer& renderer = Renderer::Of(*runtime);
    if (!renderer.AttachWindow(window)) {
        state.SkipWithError("no window");
        return;
    }
    UiRenderer::Of(*runtime);
    runtime->Store().SetInt("SelectedLevel", 0);
    runtime->Scenes().LoadScene("GamePlay");
    // 70 frames of 0.02 s give the scene 1.4 simulated seconds before the objective panel is
    // confirmed; the 10 frames below then let the change take effect outside the measurement.
    for (int i = 0; i < 70; ++i) runtime->Frame(0.02f);
    if (auto* controller = runtime->ActiveScene().FindObjectOfType<game::GameplayController>(true))
        controller->Ok_Objective();
    for (int i = 0; i < 10; ++i) runtime->Frame(0.02f);

    GraphicsDevice& device = *renderer.Device();
    // The totals already include the warm-up frames, so they are noted here and subtracted at the
    // end. A total going from 10000 to 30000 over 100 timed frames would give 200 draw calls per
    // frame.
    const uint64_t calls = device.DrawCalls(), triangles = device.TrianglesDrawn(),
                   shadowCalls = device.ShadowDrawCalls();
    int64_t frames = 0;
    for (auto _ : state) {
        runtime->Frame(0.02f);
        // Inside the loop, so its cost is part of the reported frame time.
        device.Finish();
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["draw_calls"] = static_cast<double>(device.DrawCalls() - calls) / n;
    state.counters["triangles"] = static_cast<double>(device.TrianglesDrawn() - triangles) / n;
    state.counters["shadow_draw_calls"] = static_cast<double>(device.ShadowDrawCalls() - shadowCalls) / n;
}
BENCHMARK(BM_LevelSceneDrawCalls)->Arg(0)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/render/UiDrawList.h"
#include "engine/ui/render/UiRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The UI of a styled screen (the showcase: every control kind, soft shadows, gradients, shines and
// the icon grid) laid out and turned into triangles for one frame, without a graphics device.
void BM_StyledScreenDrawList(benchmark::State& state) {
    engine::RuntimeOptions options;
    options.inMemoryStore = true;
    options.contentDir = DD_CONTENT_DIR;
    engine::Runtime runtime(options);
    content::RegisterContent(runtime);
    runtime.Process<content::ContentOptions>().publisherServices = false;
    engine::UiScreen::Of(runtime).SetSize(1280, 720);
    engine::UiRenderer& ui = engine::UiRenderer::Of(runtime);
    runtime.Scenes().LoadScene("UiShowcase");
    for (int i = 0; i < 5; ++i) runtime.Frame(kFrame);
    engine::UiDrawList list;
    size_t vertices = 0;
    for (auto _ : state) {
        runtime.Frame(kFrame);
        ui.BuildDrawList(list);
        vertices = list.Vertices().size();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_StyledScreenDrawList);

}  // namespace

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/render/UiRenderer.h"
#include "game/play/GameplayController.h"
#include "tests/engine/render/RenderFixture.h"

// A phone draws the level scene in at most 300 draw calls a frame, HUD included; bench_levelrender
// reports the same counts with the time they take.

namespace {

using namespace engine;

class LevelDrawBudgetTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
        WindowOptions options;
        options.width = 320;
        options.height = 180;
        options.hidden = true;
        options.vSyncCount = 0;
        ASSERT_TRUE(Renderer().AttachWindow(options));
        UiRenderer::Of(Rt());
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
    }
};

// Levels 1 and 10 draw the most of the ten (their props and the HUD over the shared yard).
TEST_F(LevelDrawBudgetTest, TheBusiestLevelsDrawInAtMost300CallsAFrameAndShadowsCostTheirOwnPass) {
    GraphicsDevice& device = *Renderer().Device();
    for (int level : {0, 9}) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        Rt().Store().SetInt("SelectedLevel", level);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(3);
        if (auto* controller = ActiveScene().FindObjectOfType<game::GameplayController>(true))
            controller->Ok_Objective();
        RunFrames(2);
        struct Case {
            int quality;
            bool shadows;
        };
        for (const Case& c : {Case{PlatformServices::kDefaultQualityLevel, true}, Case{0, false}}) {
            Rt().Platform().SetQualityLevel(c.quality);
            const uint64_t calls = device.DrawCalls(), shadowCalls = device.ShadowDrawCalls();
            RunFrames(1);
            EXPECT_LE(device.DrawCalls() - calls, 300u) << "quality " << c.quality;
            EXPECT_GT(device.DrawCalls() - calls, 20u) << "the level is drawn at all";
            EXPECT_EQ(device.ShadowDrawCalls() > shadowCalls, c.shadows) << "quality " << c.quality;
        }
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/render/UiRenderer.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

// The level selection as drawn at 1280x720: the open, locked and picked tiles and the play button
// each show in their own colours where the layout puts them.
class LevelSelectionRenderTest : public testing_support::ShellFixture {
  protected:
    void SetUp() override {
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
        WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.hidden = true;
        options.vSyncCount = 0;
        ASSERT_TRUE(Renderer::Of(Rt()).AttachWindow(options));
        UiRenderer::Of(Rt());
    }
    Texture2D Draw() {
        Renderer::Of(Rt()).RenderFrame();
        auto image = Renderer::Of(Rt()).Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        return image ? *image : Texture2D();
    }
    // Pixels from the bottom-left corner, like the screen.
    static ::testing::AssertionResult Looks(const Texture2D& image, int x, int y, Color32 want,
                                            int tolerance = 16) {
        const Color32 got = image.GetPixel(x, y);
        if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
            std::abs(got.b - want.b) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << x << ", " << y << ") got " << int(got.r) << "," << int(got.g) << "," << int(got.b)
               << " want " << int(want.r) << "," << int(want.g) << "," << int(want.b);
    }
    // Tile centres: five columns 180 apart from x 280, rows at y 460 and 280.
    static int TileX(int level) { return 280 + (level % 5) * 180; }
    static int TileY(int level) { return level < 5 ? 460 : 280; }
};

TEST_F(LevelSelectionRenderTest, OpenLockedAndPickedTilesDrawTheirMarks) {
    // The faces' gradient darkens them toward their foot, where the face colours are probed.
    const Color32 open(226, 152, 34, 255), locked(77, 94, 122, 255), padlock(184, 199, 219, 255);
    const Color32 ring(255, 245, 178, 255), play(80, 177, 49, 255);
    Rt().Store().SetInt("UnlockedLevelsCount", 2);
    Open("LevelSelection");
    RunFrames(2);
    Texture2D before = Draw();
    ASSERT_EQ(before.Width(), 1280);
    // Beside the number on each face, away from the text.
    for (int level = 0; level < 10; ++level)
        EXPECT_TRUE(Looks(before, TileX(level) - 55, TileY(level) - 20, level < 2 ? open : locked)) << level;
    for (int level = 2; level < 10; ++level)
        EXPECT_TRUE(Looks(before, TileX(level) + 15, TileY(level) + 3, padlock)) << level;
    EXPECT_TRUE(Looks(before, TileX(0) - 81, TileY(0), ring)) << "the first level starts picked";
    EXPECT_FALSE(Looks(before, TileX(1) - 81, TileY(1), ring));
    EXPECT_TRUE(Looks(before, 450, 50, play));

    Click("LevelButton1");
    RunFrames(1);
    Texture2D after = Draw();
    EXPECT_TRUE(Looks(after, TileX(1) - 81, TileY(1), ring));
    EXPECT_FALSE(Looks(after, TileX(0) - 81, TileY(0), ring));
}

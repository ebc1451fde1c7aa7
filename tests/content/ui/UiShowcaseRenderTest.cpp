/*
 * Draws the UiShowcase scene in a hidden window and checks the pixels that come back. The fixture
 * attaches the window, loads the scene and lets it run before a test body starts; the tests then
 * find objects by name, take their screen rectangles and read the frame inside them. One test
 * looks for a known text colour, the other compares a frame with two effects on against one with
 * them off.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/render/UiRenderer.h"
#include "packages/uifx/TrueShadow.h"
#include "packages/uifx/UIGradient.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class UiShowcaseRenderTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        // A skip or a failed ASSERT returns from SetUp, and gtest then leaves the test body out,
        // so a body can count on an attached window.
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
        WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.hidden = true;
        options.vSyncCount = 0;
        ASSERT_TRUE(Renderer::Of(Rt()).AttachWindow(options));
        UiRenderer::Of(Rt());
        Rt().Scenes().LoadScene("UiShowcase");
        RunFrames(40);  // the reward view has shown (0.6 s)
    }

    // A failed read is reported with EXPECT, since ASSERT needs a void function; the test is
    // marked failed and goes on with a default texture.
    Texture2D Draw() {
        Renderer::Of(Rt()).RenderFrame();
        auto image = Renderer::Of(Rt()).Device()->ReadPixels(nullptr);
        EXPECT_TRUE(image.has_value());
        return image ? *image : Texture2D();
    }

    Rect ScreenRect(const char* name) {
        SceneObject* o = Rt().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? RectTransform::ScreenRectOf(*o) : Rect();
    }

    // Pixels of `rect` that differ between two frames by more than a little.
    static int Changed(const Texture2D& a, const Texture2D& b, const Rect& rect) {
        int n = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); ++x) {
                // Parts of the rectangle outside the frame are skipped, not counted. The bounds
                // come from `a` alone, so both frames must have the same size.
                if (x < 0 || y < 0 || x >= a.Width() || y >= a.Height()) continue;
                if (!render_test::Near(a.GetPixel(x, y), b.GetPixel(x, y), 6)) ++n;
            }
        return n;
    }
};

}  // namespace

TEST_F(UiShowcaseRenderTest, StyledTextDrawsInItsStyleColour) {
    const Texture2D frame = Draw();
    const Rect heading = ScreenRect("ControlsHeading");
    ASSERT_GT(heading.width, 10.0f);
    // The heading record's colour is #F4F6FA: its brightest pixels are that colour.
    int matching = 0;
    for (int y = static_cast<int>(heading.y); y < static_cast<int>(heading.YMax()); ++y)
        for (int x = static_cast<int>(heading.x); x < static_cast<int>(heading.XMax()); ++x)
            if (render_test::Near(frame.GetPixel(x, y), Color32(0xF4, 0xF6, 0xFA, 0xFF), 6)) ++matching;
    EXPECT_GT(matching, 150) << "too few pixels of the heading's colour";
    auto* text = Rt().Find("ControlsHeading")->GetComponent<Text>();
    EXPECT_EQ(text->FontSize(), 34);
}

TEST_F(UiShowcaseRenderTest, SoftShadowAndGradientChangePixels) {
    const Texture2D with = Draw();
    Rt().Find("ControlsPanel")->GetComponent<uifx::TrueShadow>()->SetEnabled(false);
    Rt().Find("ShowcaseTitle")->GetComponent<uifx::UIGradient>()->SetEnabled(false);
    RunFrames(1);
    const Texture2D without = Draw();

    // The panel's shadow falls below its bottom edge.
    const Rect panel = ScreenRect("ControlsPanel");
    // Screen y grows upwards, so panel.y is the bottom edge: for a panel at y 100 and 600 wide the
    // band runs from y 86 to 98 and is 520 wide, clear of the edge and the corners.
    const Rect below(panel.x + 40.0f, panel.y - 14.0f, panel.width - 80.0f, 12.0f);
    EXPECT_GT(Changed(with, without, below), 200) << "the soft shadow changed nothing below the panel";
    // The title's gradient runs from pale yellow to orange: without it the letters are plain white.
    const Rect title = ScreenRect("ShowcaseTitle");
    EXPECT_GT(Changed(with, without, title), 500) << "the gradient changed nothing on the title";
    // Elsewhere, away from both, nothing moved.
    const Rect icons = ScreenRect("IconCells");
    // The two frames are taken at different moments, so this also tells the effects' changes from
    // the scene simply moving on.
    EXPECT_EQ(Changed(with, without, icons), 0);
}

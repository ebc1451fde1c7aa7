#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/render/UiRenderer.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayScreensHandler.h"
#include "tests/engine/render/RenderFixture.h"

// The level's HUD, its objective panel and each end screen, drawn by the offscreen renderer: each
// must change the picture over most of its own rectangle (a screen that exists but draws nothing, or
// draws somewhere else, fails).

namespace {

using namespace engine;

class GamePlayRenderTest : public render_test::RenderFixture {
  protected:
    void SetUp() override {
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
        WindowOptions options;
        options.width = 640;
        options.height = 360;
        options.hidden = true;
        options.vSyncCount = 0;
        ASSERT_TRUE(Renderer().AttachWindow(options));
        UiRenderer::Of(Rt());
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
        Rt().Store().SetInt("SelectedLevel", 0);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(3);
        controller_ = ActiveScene().FindObjectOfType<game::GameplayController>(true);
        screens_ = ActiveScene().FindObjectOfType<game::GameplayScreensHandler>(true);
        ASSERT_TRUE(controller_ && screens_);
    }

    // Share of the pixels inside `rect` (screen pixels) that differ between the two pictures.
    static float Changed(const Texture2D& a, const Texture2D& b, const Rect& rect) {
        int changed = 0, total = 0;
        for (int y = static_cast<int>(rect.y) + 1; y < static_cast<int>(rect.y + rect.height) - 1; ++y)
            for (int x = static_cast<int>(rect.x) + 1; x < static_cast<int>(rect.x + rect.width) - 1; ++x) {
                if (x < 0 || y < 0 || x >= a.Width() || y >= a.Height()) continue;
                ++total;
                if (!render_test::Near(a.GetPixel(x, y), b.GetPixel(x, y), 6)) ++changed;
            }
        return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
    }

    // The picture with `object` shown against the one without it, over `area` (the object itself
    // unless named).
    float Drawn(const std::string& object, const std::string& area = "") {
        SceneObject* o = ActiveScene().Find(object);
        if (!o) {
            // Inactive objects are not found by name; look them up through their parent screens.
            ActiveScene().ForEachObject([&](SceneObject& s) {
                if (!o && s.Name() == object) o = &s;
            });
        }
        EXPECT_NE(o, nullptr) << object;
        if (!o) return 0.0f;
        o->SetActive(false);
        Texture2D without = ScreenPixels();
        o->SetActive(true);
        Texture2D with = ScreenPixels();
        SceneObject* box = o;
        if (!area.empty()) box = o->GetTransform().Find(area) ? &o->GetTransform().Find(area)->GetObject() : nullptr;
        EXPECT_NE(box, nullptr) << area;
        if (!box) return 0.0f;
        const Rect rect = RectTransform::ScreenRectOf(*box);
        EXPECT_GT(rect.width, 10.0f) << object;
        return Changed(without, with, rect);
    }

    game::GameplayController* controller_ = nullptr;
    game::GameplayScreensHandler* screens_ = nullptr;
};

TEST_F(GamePlayRenderTest, TheHudDrawsInsideItsRectangles) {
    for (const char* part : {"ChancesPanel", "TimerPanel", "PauseButton", "LevelPanel", "EngineStartButton"}) {
        SCOPED_TRACE(part);
        EXPECT_GT(Drawn(part), 0.5f);
    }
}

TEST_F(GamePlayRenderTest, TheObjectivePanelAndEveryEndScreenDrawTheirCards) {
    struct Case {
        const char* screen;
        const char* area;
    };
    const std::vector<Case> cases = {
        {"ObjectivePanel", "Card"}, {"PauseScreen", "Card"}, {"GameCompleteScreen", "Card"},
        {"GameFailScreen", "Card"}, {"ParkingIndicator", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_GT(Drawn(c.screen, c.area), 0.5f);
        if (SceneObject* o = ActiveScene().Find(c.screen)) o->SetActive(false);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "content/scenes/Scenes.h"
#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/render/UiDrawList.h"
#include "engine/ui/render/UiRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

struct ScreenSize {
    const char* name;
    int width, height;
};
// A desktop window, and a phone held both ways, each at half size or less: the layout depends only on
// the shape (1280 x 720 at half size, 2340 x 1080 at a third).
const ScreenSize kSizes[] = {{"640x360", 640, 360}, {"780x360", 780, 360}, {"360x780", 360, 780}};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.name;
}

// One scene, opened in a hidden window of the given size and run for half a second.
class SceneOnScreen {
  public:
    // `prepare` runs on the fresh store before the scene opens.
    SceneOnScreen(const std::string& scene, const ScreenSize& size,
                  const std::function<void(Runtime&)>& prepare = nullptr)
        : runtime_(std::make_unique<Runtime>(testing_support::TestRuntimeOptions())) {
        content::RegisterContent(*runtime_);
        runtime_->Process<content::ContentOptions>().publisherServices = false;
        // The loading scene opens whatever was asked for last, after a second of its own.
        runtime_->Store().SetString("KIROSceneToLoadName", "MainMenu");
        // A returning player who has claimed today's daily reward, so the menu opens uncovered;
        // the reward dialogue has states of its own.
        runtime_->Store().SetString("LastSavedTime", runtime_->Platform().Now().ToIsoString());
        // A company already set up: on a first launch the company editor covers the main menu.
        runtime_->Store().SetString("DriverName", "Tester");
        if (prepare) prepare(*runtime_);
        WindowOptions options;
        options.width = size.width;
        options.height = size.height;
        options.hidden = true;
        options.vSyncCount = 0;
        // What is checked here is the interface; the world behind it draws at the cheapest quality.
        runtime_->Platform().SetQualityLevel(0);
        opened_ = Renderer::Of(*runtime_).AttachWindow(options);
        if (!opened_) return;
        UiRenderer::Of(*runtime_);
        runtime_->Scenes().LoadScene(scene);
        Settle();
    }

    bool Opened() const { return opened_; }
    Runtime& Rt() { return *runtime_; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime_->Frame(1.0f / 60.0f);
    }
    // Lets half a second pass (fades and pop-ins finish) in a few long frames: every frame is drawn,
    // and drawing is what this test spends its time on.
    void Settle() {
        for (int i = 0; i < 5; ++i) runtime_->Frame(0.1f);
    }
    void Tap(KeyCode key) {
        runtime_->Process<Input>().PressKey(key);
        Run(1);
        runtime_->Process<Input>().ReleaseKey(key);
        Run(1);
    }
    Vector2 CentreOf(const std::string& name) {
        SceneObject* o = runtime_->ActiveScene().Find(name);
        return o ? RectTransform::ScreenRectOf(*o).Center() : Vector2(-1, -1);
    }

    // What the player sees now.
    Texture2D Frame() {
        Renderer& renderer = Renderer::Of(*runtime_);
        renderer.RenderFrame();
        auto image = renderer.Device()->ReadPixels(nullptr);
        return image ? *image : Texture2D();
    }

    // Every active graphic that the player should be able to see but that covers no pixel of its
    // own rectangle when drawn alone, with why.
    std::vector<std::string> UnseenGraphics() {
        std::vector<std::string> out;
        const Vector2 screen = UiScreen::Of(*runtime_).Size();
        std::vector<const Graphic*> drawn;
        for (const CanvasOrder::Entry& e : CanvasOrder::Collect(*runtime_))
            if (e.draws) drawn.push_back(e.graphic);
        RenderTexture target(static_cast<int>(screen.x), static_cast<int>(screen.y), 0);
        GraphicsDevice& device = *Renderer::Of(*runtime_).Device();

        runtime_->ActiveScene().ForEachObject([&](SceneObject& object) {
            if (!object.ActiveInHierarchy()) return;
            for (Graphic* g : object.GetComponents<Graphic>()) {
                if (!g->IsActiveAndEnabled()) continue;
                // Meant to be invisible now: fully faded or transparent, or a label with nothing to say.
                if (CanvasGroup::AlphaFor(object) <= 0.0f || g->GetColor().a <= 0.0f) continue;
                if (auto* text = dynamic_cast<Text*>(g); text && text->GetText().empty()) continue;
                if (auto* image = dynamic_cast<Image*>(g);
                    image && image->Type() == ImageType::Filled && image->FillAmount() <= 0.0f)
                    continue;  // an empty bar
                const std::string who = "'" + object.Name() + "'";
                if (std::find(drawn.begin(), drawn.end(), g) == drawn.end()) {
                    out.push_back(who + " is not drawn (no canvas or no RectTransform)");
                    continue;
                }
                Rect r = RectTransform::ScreenRectOf(object);
                int x0 = std::max(0, static_cast<int>(r.XMin())), y0 = std::max(0, static_cast<int>(r.YMin()));
                int x1 = std::min(static_cast<int>(screen.x), static_cast<int>(r.XMax() + 0.5f));
                int y1 = std::min(static_cast<int>(screen.y), static_cast<int>(r.YMax() + 0.5f));
                if (x1 <= x0 || y1 <= y0) {
                    out.push_back(who + " has no rectangle on the screen");
                    continue;
                }
                device.BindTarget(&target);
                device.SetViewport(Rect(0, 0, screen.x, screen.y));
                device.Clear(true, Color(0, 0, 0, 0), true);
                UiRenderer::Of(*runtime_).DrawOverlay(&target, g);
                // Only the graphic's own rectangle comes back.
                auto pixels = device.ReadPixels(
                    &target, Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                                  static_cast<float>(y1 - y0)));
                int covered = 0;
                if (pixels)
                    for (int y = 0; y < pixels->Height() && !covered; ++y)
                        for (int x = 0; x < pixels->Width() && !covered; ++x)
                            if (pixels->GetPixel(x, y).a > 0) ++covered;
                if (!covered) out.push_back(who + " covers no pixel of its rectangle");
                // Words cut off at the screen's edge read as a fault on a phone.
                if (dynamic_cast<Text*>(g)) {
                    UiDrawList list;
                    UiRenderer::Of(*runtime_).BuildDrawList(list, g);
                    for (const UiVertex& v : list.Vertices())
                        if (v.position.x < -0.5f || v.position.y < -0.5f || v.position.x > screen.x + 0.5f ||
                            v.position.y > screen.y + 0.5f) {
                            out.push_back(who + " runs off the screen");
                            break;
                        }
                }
            }
        });
        device.BindTarget(nullptr);
        return out;
    }

    // Every control the player can use that a tap at its middle does not reach (the top hit there is
    // neither the control nor part of it). With `dialogue` (a root object) open, it is the other way
    // round for the controls outside it: the dialogue must be on top of them.
    std::vector<std::string> UnreachableControls(const std::string& dialogue = "") {
        std::vector<std::string> out;
        runtime_->ActiveScene().ForEachObject([&](SceneObject& object) {
            auto* control = object.GetComponent<Selectable>();
            if (!control || !control->IsInteractable() || !object.GetComponent<Graphic>()) return;
            std::vector<RaycastResult> hits =
                EventSystem::Of(*runtime_).RaycastAll(RectTransform::ScreenRectOf(object).Center());
            SceneObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
            const std::string name = top ? "'" + top->Name() + "'" : std::string("nothing");
            const bool inDialogue = !dialogue.empty() && Within(&object, dialogue);
            if (dialogue.empty() || inDialogue) {
                if (!Within(top, object.Name()))
                    out.push_back("'" + object.Name() + "' is under " + name + " at its middle");
            } else if (!Within(top, dialogue)) {
                out.push_back("'" + object.Name() + "' takes taps through the open dialogue (top hit " + name + ")");
            }
        });
        return out;
    }

  private:
    // `o` is the object named so or lies under it.
    static bool Within(const SceneObject* o, const std::string& name) {
        for (const Transform* t = o ? &o->GetTransform() : nullptr; t; t = t->Parent())
            if (t->GetObject().Name() == name) return true;
        return false;
    }

    std::unique_ptr<Runtime> runtime_;
    bool opened_ = false;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

// Pictures to look at: set DD_SCENE_CAPTURES to a folder.
void Keep(SceneOnScreen& s, const std::string& name) {
    const char* dir = std::getenv("DD_SCENE_CAPTURES");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    ImageCodec::WriteFile(std::filesystem::path(dir) / (name + ".png"), s.Frame());
}

class SceneRenderTest : public testing::Test {
  protected:
    void SetUp() override {
        if (!render_test::GlAvailable()) GTEST_SKIP() << "no GL context can be made here";
    }
};

}  // namespace

class SceneRenderAtSizeTest : public SceneRenderTest, public testing::WithParamInterface<ScreenSize> {};

// Each scene as it opens, and the states worth a look besides: dialogues and the driving controls.
TEST_P(SceneRenderAtSizeTest, EveryActiveGraphicOfEverySceneIsDrawnAndEveryControlTakesTaps) {
    const ScreenSize& size = GetParam();
    struct State {
        std::string scene;
        std::string what;
        std::function<void(SceneOnScreen&)> enter;
        // The root of the dialogue this state opens.
        std::string dialogue = "";
        // Runs on the store before the scene opens.
        std::function<void(Runtime&)> prepare = nullptr;
    };
    std::vector<State> states;
    {
        Runtime runtime(testing_support::TestRuntimeOptions());
        content::RegisterContent(runtime);
        for (const std::string& name : runtime.Scenes().RegisteredNames()) states.push_back({name, "", nullptr});
    }
    // Dialogues animate in over a fraction of a second; they are looked at once they are in place.
    states.push_back({"MainMenu", "-quit-dialogue",
                      [](SceneOnScreen& s) {
                          s.Tap(KeyCode::Escape);
                          s.Settle();
                      },
                      "QuitDialogue(Clone)"});
    states.push_back({"MainMenu", "-settings",
                      [](SceneOnScreen& s) {
                          s.Rt().ActiveScene().Find("SettingsButton")->GetComponent<Button>()->Click();
                          s.Settle();
                      },
                      "SettingsDialog"});
    states.push_back({"MainMenu", "-first-launch", nullptr, "CompanyEditScreen",
                      [](Runtime& rt) { rt.Store().DeleteKey("DriverName"); }});
    states.push_back({"MainMenu", "-company-profile",
                      [](SceneOnScreen& s) {
                          s.Rt().ActiveScene().Find("CompanyCard")->GetComponent<Button>()->Click();
                          s.Run(1);
                      },
                      "CompanyProfilePanel"});
    states.push_back({"GamePlay", "-vehicle-panel",
                      [](SceneOnScreen& s) {
                          s.Rt().ActiveScene().Find("PauseButton")->GetComponent<Button>()->Click();
                          s.Rt().ActiveScene().Find("VehiclesButton")->GetComponent<Button>()->Click();
                          s.Run(2);
                      },
                      "VehicleSelectionPanel"});
    states.push_back({"MainMenu", "-daily-reward-countdown",
                      [](SceneOnScreen& s) {
                          s.Rt().ActiveScene().Find("DailyRewardButton")->GetComponent<Button>()->Click();
                          s.Settle();
                      },
                      "DailyRewardDialogue(Clone)"});
    states.push_back({"MainMenu", "-daily-reward-due",
                      [](SceneOnScreen& s) {
                          s.Rt().Store().SetString("LastSavedTime", "2020-01-01T00:00:00");
                          s.Rt().Store().SetInt("NextDailyRewardToShowIndex", 3);
                          s.Rt().ActiveScene().Find("DailyRewardButton")->GetComponent<Button>()->Click();
                          s.Settle();
                      },
                      "DailyRewardDialogue(Clone)"});
    states.push_back({"GamePlay", "-exit-dialogue",
                      [](SceneOnScreen& s) {
                          s.Tap(KeyCode::Escape);
                          s.Settle();
                      },
                      "LevelExitDialogue(Clone)"});
    states.push_back({content::kTestGroundSceneName, "-driving", [](SceneOnScreen& s) {
                          s.Rt().ActiveScene().Find("EngineButton")->GetComponent<Button>()->Click();
                          s.Run(2);
                      }});

    for (const State& state : states) {
        const std::string what = state.scene + state.what + " at " + size.name;
        SCOPED_TRACE(what);
        SceneOnScreen s(state.scene, size, state.prepare);
        ASSERT_TRUE(s.Opened());
        if (state.enter) state.enter(s);
        EXPECT_EQ(s.Rt().ActiveScene().Name(), s.Rt().Scenes().CanonicalName(state.scene).value_or(""));
        std::vector<std::string> unseen = s.UnseenGraphics();
        EXPECT_TRUE(unseen.empty()) << Joined(unseen);
        // Every control takes a tap at its middle; with a dialogue open, only the dialogue's do.
        std::vector<std::string> unreachable = s.UnreachableControls(state.dialogue);
        EXPECT_TRUE(unreachable.empty()) << Joined(unreachable);
        Keep(s, state.scene + state.what + "-" + size.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneRenderAtSizeTest, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<ScreenSize>& info) {
                             return std::string(info.param.name == std::string("640x360") ? "Desktop"
                                                : info.param.width > info.param.height    ? "PhoneLandscape"
                                                                                          : "PhonePortrait");
                         });

// On a phone-shaped screen, with the pointer: the dialogue covers the screen, the screen under it
// takes no tap, No closes it and Yes does what it says.
TEST_F(SceneRenderTest, TheExitDialoguesTakeThePointerAndAnswerYesAndNo) {
    const ScreenSize phone = kSizes[1];
    {
        SceneOnScreen s("MainMenu", phone);
        ASSERT_TRUE(s.Opened());
        const Vector2 start = s.CentreOf("StartButton");
        s.Tap(KeyCode::Escape);
        ASSERT_NE(s.Rt().ActiveScene().Find("QuitDialogue(Clone)"), nullptr);
        EXPECT_FALSE(EventSystem::Of(s.Rt()).Click(start));
        s.Run(2);
        EXPECT_EQ(s.Rt().Store().GetString("KIROSceneToLoadName"), "MainMenu");  // as the test left it
        EXPECT_EQ(s.Rt().ActiveScene().Name(), "MainMenu");

        EXPECT_TRUE(EventSystem::Of(s.Rt()).Click(s.CentreOf("NoButton")));
        s.Run(1);
        EXPECT_EQ(s.Rt().ActiveScene().Find("QuitDialogue(Clone)"), nullptr);
        EXPECT_FLOAT_EQ(s.Rt().Clock().TimeScale(), 1.0f);
        EXPECT_TRUE(EventSystem::Of(s.Rt()).Click(s.CentreOf("ExitButton")));
        s.Run(1);
        ASSERT_NE(s.Rt().ActiveScene().Find("QuitDialogue(Clone)"), nullptr);
        EXPECT_TRUE(EventSystem::Of(s.Rt()).Click(s.CentreOf("YesButton")));
        EXPECT_TRUE(s.Rt().CaptureLog().Contains("Quting Application"));
    }
    {
        SceneOnScreen s("GamePlay", phone);
        ASSERT_TRUE(s.Opened());
        s.Tap(KeyCode::Escape);
        ASSERT_NE(s.Rt().ActiveScene().Find("LevelExitDialogue(Clone)"), nullptr);
        EXPECT_NEAR(s.Rt().Clock().TimeScale(), 0.01f, 1e-6f);
        EXPECT_TRUE(EventSystem::Of(s.Rt()).Click(s.CentreOf("NoButton")));
        s.Run(1);
        EXPECT_EQ(s.Rt().ActiveScene().Find("LevelExitDialogue(Clone)"), nullptr);
        EXPECT_FLOAT_EQ(s.Rt().Clock().TimeScale(), 1.0f);
        s.Tap(KeyCode::Escape);
        EXPECT_TRUE(EventSystem::Of(s.Rt()).Click(s.CentreOf("YesButton")));
        s.Run(1);
        EXPECT_EQ(s.Rt().ActiveScene().Name(), "KIROInGameLoadingAnimated");
        EXPECT_EQ(s.Rt().Store().GetString("KIROSceneToLoadName"), "MainMenu");
    }
}

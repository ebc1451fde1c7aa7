/*
 * Follows the game from scene to scene: from the start scene to the main menu, from a menu button
 * through the loading scene to its target, and through the cases of an unknown or absent target.
 * The target's name travels in the store under kSceneToLoadKey, written by the button or LoadLevel
 * and read once the loading scene runs. That scene fades its display in and waits about a second
 * of game time before it loads, so the tests advance the clock in frames and seconds. Other tests
 * drive the progress display and the simpler starters on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ASyncSceneLoader.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROInGameLoading.h"
#include "game/shell/LoadCustomSceneOnStartWithSceneName.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::ASyncSceneLoader;
using game::HDK_UIFade;
using game::KIROApplication;

class SceneFlowTest : public testing_support::ShellFixture {};

namespace {
// Reads the loader's display as the loading scene is unloaded, after its last frame ran.
struct LastLoadingDisplay : RuntimeAttachment {
    bool seen = false;
    std::string percentage;
    // No display shows a negative value, so -1 in a failure means that nothing was read.
    float fill = -1.0f, mask = -1.0f;
    // Called for whichever scene is going away. Scenes without a loader are passed over, so seen
    // tells whether the values below come from a real display.
    void SceneUnloading(Runtime&, Scene& scene) override {
        auto* loader = scene.FindObjectOfType<ASyncSceneLoader>(true);
        if (!loader) return;
        seen = true;
        percentage = loader->LoadingPercentage->GetText();
        fill = loader->LoadingScaleImage->GetComponent<Image>()->FillAmount();
        mask = loader->LoadingTextMaskImage->GetTransform().LocalScale().x;
    }
};
}  // namespace

TEST_F(SceneFlowTest, StartSceneOpensTheMainMenuDirectlyAfterOnePointTwoSeconds) {
    Open("StartScene");
    // The two steps bracket the 1.2 seconds: nothing has changed after 1.1, and the menu is open
    // after 1.25.
    RunSeconds(1.1f);
    EXPECT_EQ(ActiveScene().Name(), "StartScene");
    RunSeconds(0.15f);
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    EXPECT_FALSE(Rt().Store().HasKey(KIROApplication::kSceneToLoadKey));  // not through the loading scene
    EXPECT_TRUE(Problems().empty());
}

TEST_F(SceneFlowTest, AMenuButtonGoesThroughTheLoadingSceneWithAProgressDisplay) {
    Open("MainMenu");
    Click("StartButton");
    // The click writes the target at once, while the scene itself changes only in the next frame.
    EXPECT_EQ(Rt().Store().GetString(KIROApplication::kSceneToLoadKey), "LevelSelection");
    RunFrames(1);
    ASSERT_EQ(ActiveScene().Name(), KIROApplication::kLoadingSceneName);

    auto* loader = Find<ASyncSceneLoader>();
    ASSERT_NE(loader, nullptr);
    Ref<HDK_UIFade> cover = loader->BlackGui, screen = loader->LoadingScreen;
    Ref<Text> percentage = loader->LoadingPercentage;
    // The loading scene is open, but its starter has not had a frame yet, so the screen is still
    // hidden.
    EXPECT_FALSE(screen->GetObject().ActiveSelf());

    RunFrames(1);  // the starter's first frame
    EXPECT_TRUE(screen->GetObject().ActiveSelf());
    // The two fades run against each other: the black cover fades out while the loading screen
    // fades in. The alpha values below confirm the directions half a second later.
    EXPECT_TRUE(cover->TextOut && !cover->TextIn);
    EXPECT_TRUE(screen->TextIn && !screen->TextOut);
    EXPECT_TRUE(screen->GetObject().GetComponent<CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(percentage->GetText(), "0%");

    RunSeconds(0.5f);
    EXPECT_EQ(ActiveScene().Name(), KIROApplication::kLoadingSceneName);
    EXPECT_LT(cover->GetObject().GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_GT(screen->GetObject().GetComponent<CanvasGroup>()->Alpha(), 0.5f);

    // What the loading scene shows when it goes.
    auto last = std::make_shared<LastLoadingDisplay>();
    // The loader goes away with its scene, so its final display can only be read while the scene
    // is being unloaded.
    Rt().AddAttachment(last);
    const int frames = RunUntilScene("LevelSelection", 1.0f);
    EXPECT_GT(frames, 25);  // the rest of the one-second wait before the load
    ASSERT_TRUE(last->seen);
    // The text shows the progress itself, while bar and mask run a tenth ahead of it, so they are
    // full at 90%.
    EXPECT_EQ(last->percentage, "90%");
    EXPECT_FLOAT_EQ(last->fill, 1.0f);
    EXPECT_FLOAT_EQ(last->mask, 1.0f);
    // Start asks the ad facade for its ad, whose settings handler reports a first run without its
    // local copy; nothing else may go wrong.
    std::vector<std::string> problems;
    // Searching back from position 0 can only match at the very start, so this keeps the lines
    // that do not begin with that text.
    for (const std::string& p : Problems())
        if (p.rfind("No File Found At", 0) != 0) problems.push_back(p);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SceneFlowTest, TheLevelSceneLoadsUnderEitherSpellingOfItsName) {
    Open("MainMenu");
    KIROApplication::LoadLevel("Gameplay");  // the complete screen's restart spelling
    EXPECT_GT(RunUntilScene("GamePlay"), 0);
    // The store keeps the spelling that was passed in. The other spelling is resolved only when
    // the scene is opened.
    EXPECT_EQ(Rt().Store().GetString(KIROApplication::kSceneToLoadKey), "Gameplay");
}

TEST_F(SceneFlowTest, AnUnknownSceneNameLeavesTheGameInTheLoadingScene) {
    KIROApplication::LoadLevel(Rt(), "Nowhere");
    RunSeconds(2.0f);
    EXPECT_EQ(ActiveScene().Name(), KIROApplication::kLoadingSceneName);
    EXPECT_TRUE(Logged().ContainsFragment("Scene 'Nowhere' couldn't be loaded", LogLevel::Error));
    // A load that could not start leaves the display at its first value.
    EXPECT_EQ(Find<ASyncSceneLoader>()->LoadingPercentage->GetText(), "0%");
}

TEST_F(SceneFlowTest, TheLoadingSceneOpenedWithNoTargetSaysSoAndOpensTheMainMenu) {
    // The test means nothing if a target is already stored, so this is checked before the scene is
    // opened.
    ASSERT_FALSE(Rt().Store().HasKey(KIROApplication::kSceneToLoadKey));
    Open(KIROApplication::kLoadingSceneName);
    EXPECT_GT(RunUntilScene("MainMenu", 3.0f), 0);
    EXPECT_TRUE(Logged().ContainsFragment("opened with no scene to load", LogLevel::Warning));
}

TEST_F(SceneFlowTest, TheProgressDisplayFollowsTheLoadProgress) {
    SceneObject* bar = ActiveScene().CreateObject("Bar");
    Image* fill = bar->AddComponent<Image>();
    SceneObject* mask = ActiveScene().CreateObject("Mask");
    // y and z differ from each other and from 1, so that a change to anything but x would show at
    // the end.
    mask->GetTransform().SetLocalScale(Vector3(0.3f, 2.0f, 3.0f));
    auto* loader = ActiveScene().CreateObject("Loader")->AddComponent<ASyncSceneLoader>();
    loader->LoadingScaleImage = bar;
    loader->LoadingTextMaskImage = mask;
    loader->LoadingPercentage = ActiveScene().CreateObject("Percent")->AddComponent<Text>();

    struct Case {
        float progress, fill;
        const char* percentage;
    };
    // progress   fill  percentage
    const Case cases[] = {
        {0.45f, 0.55f, "45%"}, {0.0f, 0.1f, "0%"},  {0.29f, 0.39f, "29%"},
        {0.57f, 0.67f, "57%"}, {0.9f, 1.0f, "90%"},
    };
    // The fill is the progress plus 0.1: 0.45 gives 0.55 and 0.9 gives 1.0. As floats, 0.29 and
    // 0.57 lie slightly below their decimal values, so cutting off the exact product with 100
    // would show 28% and 56%; they guard the rounding.
    for (const Case& c : cases) {
        loader->ShowFill(c.progress);
        loader->ShowPercentage(c.progress);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill) << c.progress;
        EXPECT_FLOAT_EQ(mask->GetTransform().LocalScale().x, c.fill) << c.progress;
        EXPECT_EQ(loader->LoadingPercentage->GetText(), c.percentage) << c.progress;
    }
    EXPECT_FLOAT_EQ(mask->GetTransform().LocalScale().y, 2.0f);
    EXPECT_FLOAT_EQ(mask->GetTransform().LocalScale().z, 3.0f);

    // Display objects that are not configured are skipped.
    auto* bare = ActiveScene().CreateObject("Bare")->AddComponent<ASyncSceneLoader>();
    // No display field of this loader is set, so both calls must do nothing, and the load below
    // must still work without a display.
    bare->ShowFill(0.5f);
    bare->ShowPercentage(0.5f);
    bare->DemoSceneLoadAsync("Store");
    EXPECT_GT(RunUntilScene("Store"), 0);
}

TEST_F(SceneFlowTest, TheOtherLoadingStartersOpenTheirScenes) {
    Rt().Scenes().Register("QuickLoading", [](Scene& scene) {
        scene.CreateObject("Starter")->AddComponent<game::KIROInGameLoading>();
    });
    Rt().Scenes().Register("NamedLoading", [](Scene& scene) {
        SceneObject* o = scene.CreateObject("Starter");
        auto* starter = o->AddComponent<game::LoadCustomSceneOnStartWithSceneName>();
        // This starter takes its target from its own field, so it opens ProductPurchase although
        // the store still names another scene.
        starter->SceneName = "ProductPurchase";
        starter->Loader = o->AddComponent<ASyncSceneLoader>();
    });

    // KIROInGameLoading has no scene name of its own here; it opens the one stored under this key.
    Rt().Store().SetString(KIROApplication::kSceneToLoadKey, "Store");
    Open("QuickLoading");
    RunFrames(1);  // its first frame loads at once, without progress
    EXPECT_EQ(ActiveScene().Name(), "Store");

    Open("NamedLoading");
    RunSeconds(0.9f);
    // Still waiting after 0.9 seconds, and the target must be open within another half second,
    // which brackets the one-second wait.
    EXPECT_EQ(ActiveScene().Name(), "NamedLoading");
    EXPECT_GT(RunUntilScene("ProductPurchase", 0.5f), 0);
    EXPECT_TRUE(Problems().empty());
}

// A level left from its pause or fail screen hands over a nearly stopped clock; the loader's fades
// and its one-second wait run on game time, so it must set the clock running again.
TEST_F(SceneFlowTest, TheLoaderSetsANearlyStoppedClockBackToOne) {
    Open("MainMenu");
    Click("StartButton");
    // Set after the click and before the scene changes, so the loading scene starts on the slow
    // clock.
    Rt().Clock().SetTimeScale(0.01f);
    RunFrames(2);  // the loading scene and its starter's first frame
    ASSERT_EQ(ActiveScene().Name(), KIROApplication::kLoadingSceneName);
    EXPECT_EQ(Rt().Clock().TimeScale(), 1.0f);
    // Time for the fades, the wait and the load at normal speed. At a scale of 0.01 the wait alone
    // would need a hundred seconds.
    RunSeconds(3.0f);
    EXPECT_EQ(ActiveScene().Name(), "LevelSelection");
}

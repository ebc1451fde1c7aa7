/*
 * Checks how scenes are replaced, both by plain loads and by background ones. Two scenes are
 * registered with builders that add one Recorder each, so the journal shows when the old scene
 * goes and the new one wakes. A load is just a request until a frame runs, so the tests alternate
 * between asking, running frames and looking at the active scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "tests/engine/core/Recorder.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using testing_support::Recorder;
using Journal = std::vector<std::string>;

class SceneManagerTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        for (const char* name : {"MainMenu", "GamePlay"}) {
            // The builder runs later, when a scene is loaded, so name is captured by value; it
            // points to a string literal and stays valid.
            Rt().Scenes().Register(name, [this, name](Scene& scene) {
                auto* r = scene.CreateObject(std::string(name) + "Root")->AddComponent<Recorder>();
                // Set after AddComponent, yet Awake is still written, because a loaded scene is
                // built completely before its objects are awoken.
                r->journal = &journal;
                r->label = name;
            });
        }
    }
    Journal journal;
};

TEST_F(SceneManagerTest, LoadingReplacesTheSceneAtTheEndOfTheFrame) {
    Rt().Scenes().LoadScene("MainMenu");
    EXPECT_EQ(ActiveScene().Name(), "");
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    EXPECT_EQ(journal, (Journal{"Awake MainMenu", "OnEnable MainMenu"}));
    RunFrames(1);
    journal.clear();
    Rt().Scenes().LoadScene("gameplay");  // letter case does not matter; the registered name is kept
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "GamePlay");
    // The old scene is torn down completely before anything in the new one wakes.
    EXPECT_EQ(journal, (Journal{"OnDisable MainMenu", "OnDestroy MainMenu", "Awake GamePlay", "OnEnable GamePlay"}));
    EXPECT_EQ(ActiveScene().Find("MainMenuRoot"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreLoggedAndIgnored) {
    Rt().Scenes().LoadScene("MainMenu");
    RunFrames(1);
    Rt().Scenes().LoadScene("");
    Rt().Scenes().LoadScene("Nowhere");
    // The background version reports an unknown name by returning null, so callers must check
    // before using the operation.
    EXPECT_EQ(Rt().Scenes().LoadSceneAsync("Nowhere"), nullptr);
    RunFrames(2);
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    EXPECT_TRUE(Logged().ContainsFragment("Scene 'Nowhere' couldn't be loaded", LogLevel::Error));
}

TEST_F(SceneManagerTest, BackgroundLoadStopsAtNineTenthsUntilActivationIsAllowed) {
    Rt().Scenes().LoadScene("MainMenu");
    RunFrames(1);
    auto op = Rt().Scenes().LoadSceneAsync("GamePlay");
    ASSERT_TRUE(op);
    // Set before a frame runs. Three frames are enough for an unhindered load to switch, so
    // staying at 0.9 below is due to this flag.
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    // The staged scene exists, but nothing in it has been awoken.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Awake GamePlay"), 0);
    op->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(ActiveScene().Name(), "GamePlay");
    // Exactly one Awake: activation wakes the scene that was staged and does not build another.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Awake GamePlay"), 1);
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurvive) {
    Rt().Scenes().LoadScene("MainMenu");
    RunFrames(1);
    SceneObject* keeper = ActiveScene().CreateObject("Keeper");
    // Gets no journal, which Recorder allows; only its update count matters here.
    Recorder* r = keeper->AddComponent<Recorder>();
    Rt().Scenes().KeepAcrossLoads(*keeper);
    Rt().Scenes().LoadScene("GamePlay");
    // The first frame updates the keeper in the old scene and switches at its end; the second
    // updates it in the new one, hence at least 2.
    RunFrames(2);
    EXPECT_TRUE(Ref<Recorder>(r));
    EXPECT_EQ(Rt().Find("Keeper"), keeper);
    EXPECT_GE(r->updates, 2);
}

TEST_F(SceneManagerTest, ABackgroundLoadShowsNineTenthsForOneWholeFrameBeforeSwitching) {
    Rt().Scenes().LoadScene("MainMenu");
    RunFrames(1);
    auto op = Rt().Scenes().LoadSceneAsync("GamePlay");
    // Each frame is run on its own to pin the timeline: built after the first, still the old scene
    // after the second, switched after the third.
    RunFrames(1);  // built in the background
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    RunFrames(1);  // a frame drawn at 0.9
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "GamePlay");
    EXPECT_TRUE(op->IsDone());
}

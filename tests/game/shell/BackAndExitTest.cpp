#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/shell/BackHandler.h"
#include "game/shell/ExitButtonGameplayHandler.h"
#include "game/shell/ExitButtonMainMenuHandler.h"
#include "game/shell/GamePlaySceneBackHandler.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/MainMenuBackHandler.h"
#include "game/shell/SelectionScreenBackHandler.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::KIROApplication;

class BackAndExitTest : public testing_support::ShellFixture {
protected:
    template <class Dialogue>
    int OpenDialogues() {
        return static_cast<int>(ActiveScene().FindObjectsOfType<Dialogue>().size());
    }
    // The device back key, pressed for one frame and released in the next.
    void PressBackKey() {
        auto& input = Rt().Process<Input>();
        input.PressKey(KeyCode::Escape);
        RunFrames(1);
        input.ReleaseKey(KeyCode::Escape);
        RunFrames(1);
    }
};

TEST_F(BackAndExitTest, TheMainMenuBackKeyTogglesTheQuitDialogue) {
    Open("MainMenu");
    RunFrames(1);
    auto* back = Find<game::MainMenuBackHandler>();
    ASSERT_NE(back, nullptr);
    using Dialogue = game::ExitButtonMainMenuHandler;

    PressBackKey();
    EXPECT_EQ(OpenDialogues<Dialogue>(), 1);
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 0.01f);
    const std::vector<std::string> opening{"Escape Button Pressed", "Instantiating Exit Dialogue", "Exit Dialogue"};
    EXPECT_EQ(LoggedAmong(opening), opening);

    Logged().Clear();
    PressBackKey();
    EXPECT_EQ(OpenDialogues<Dialogue>(), 0);
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
    const std::vector<std::string> closing{"Escape Button Pressed", "Destroy Exit Dialogue"};
    EXPECT_EQ(LoggedAmong(closing), closing);

    PressBackKey();
    EXPECT_EQ(OpenDialogues<Dialogue>(), 1);

    // Closed by its No button: the next back key opens a new one instead of closing a dead one.
    Click("NoButton");
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<Dialogue>(), 0);
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
    Logged().Clear();
    back->OnBackKey();
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<Dialogue>(), 1);
    EXPECT_EQ(Logged().Count("Destroy Exit Dialogue"), 0);

    // Closed by No and the back key in the same frame: it counts as closed at once.
    Click("NoButton");
    back->OnBackKey();
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<Dialogue>(), 1);
}

TEST_F(BackAndExitTest, TheExitButtonOpensOneQuitDialogueAndYesQuits) {
    Open("MainMenu");
    RunFrames(1);
    Click("ExitButton");
    Click("ExitButton");
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<game::ExitButtonMainMenuHandler>(), 1);
    EXPECT_FALSE(Rt().QuitRequested());

    Click("YesButton");
    EXPECT_TRUE(Rt().QuitRequested());
    EXPECT_TRUE(Logged().Contains("Quting Application"));
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
}

TEST_F(BackAndExitTest, TheLevelExitDialogueStaysOrLeavesForTheConfiguredMainMenu) {
    // The dialogue takes its target from the gameplay settings when it opens.
    game::KIROGameplaySettings::SetMAIN_MENU_NAME("Store");
    Open("GamePlay");
    RunFrames(1);
    auto* back = Find<game::GamePlaySceneBackHandler>();
    ASSERT_NE(back, nullptr);
    using Dialogue = game::ExitButtonGameplayHandler;

    back->OnBackKey();
    RunFrames(1);
    ASSERT_EQ(OpenDialogues<Dialogue>(), 1);
    EXPECT_EQ(Find<Dialogue>()->GameplayExitSceneName, "Store");
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 0.01f);

    Click("NoButton");
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<Dialogue>(), 0);
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);

    back->OnBackKey();
    RunFrames(1);
    back->OnBackKey();
    RunFrames(1);
    EXPECT_EQ(OpenDialogues<Dialogue>(), 0);
    EXPECT_EQ(Logged().Count("Destroy Exit Dialogue"), 1);

    back->OnBackKey();
    RunFrames(1);
    Click("YesButton");
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
    EXPECT_EQ(Rt().Store().GetString(KIROApplication::kSceneToLoadKey), "Store");
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), KIROApplication::kLoadingSceneName);
    EXPECT_GT(RunUntilScene("Store"), 0);
}

TEST_F(BackAndExitTest, ScreenBackKeysReturnToTheMainMenuDirectly) {
    // The level selection's Back button goes through the loading scene (its own tests), but its
    // device back key goes straight back. (The store and products screens go back, through the
    // loading scene, to the screen that opened them: ProductsTest.)
    Open("LevelSelection");
    RunFrames(1);
    Logged().Clear();
    Find<game::SelectionScreenBackHandler>()->OnBackKey();
    const std::vector<std::string> back{"selectionscene Back1 ", "selectionscene Back 2"};
    EXPECT_EQ(LoggedAmong(back), back);
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    EXPECT_FALSE(Rt().Store().HasKey(KIROApplication::kSceneToLoadKey));

    // The scene to go back to is the handler's.
    Open("Store");
    auto* handler = ActiveScene().CreateObject("BackKey")->AddComponent<game::BackHandler>();
    handler->BackSceneName = "LevelSelection";
    handler->OnBackKey();
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "LevelSelection");
    Find<game::SelectionScreenBackHandler>()->MainMenuSceneName = "Store";
    Find<game::SelectionScreenBackHandler>()->OnBackKey();
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "Store");
}

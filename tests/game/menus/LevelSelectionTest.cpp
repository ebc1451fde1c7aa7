/*
 * Checks the rules for unlocking and choosing levels, and the level selection screen built on
 * them. Some tests call the progress functions directly on the store. Others write stored values,
 * open the scene, tap tiles or buttons, and then read the controller, the tiles, the log and the
 * store. The store links the screens: it carries the unlocked count, the chosen level and the name
 * of the scene to load next. Levels are numbered from 0 throughout, while the play label counts
 * from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/SelectionSceneButtons.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/LevelProgress.h"
#include "game/ui/sound/SoundController.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::SelectionSceneButtons;
namespace progress = game::LevelProgress;

class LevelSelectionTest : public testing_support::ShellFixture {
  protected:
    // Opens the level selection and runs its first frame.
    SelectionSceneButtons& OpenSelection() {
        Open("LevelSelection");
        RunFrames(1);
        auto* controller = Find<SelectionSceneButtons>();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }
    // Tells whether a tile takes taps, and on the way checks that its open and locked marks agree.
    // A mark counts as shown when the lookup by name finds it, so the two marks must never be
    // found together.
    bool Playable(int level) {
        SceneObject* button = Rt().Find("LevelButton" + std::to_string(level));
        EXPECT_NE(button, nullptr) << level;
        const std::string n = std::to_string(level);
        SceneObject* lock = Rt().Find("LevelLock" + n);
        SceneObject* open = Rt().Find("LevelUnlock" + n);
        // A missing button has already been reported above, so here it counts as not playable
        // instead of being dereferenced.
        const bool interactable = button && button->GetComponent<Button>()->IsInteractable();
        // The marks always agree with whether the tile takes taps.
        EXPECT_EQ(open != nullptr, interactable) << level;
        EXPECT_EQ(lock != nullptr, !interactable) << level;
        return interactable;
    }
    int PlayableCount() {
        int n = 0;
        // Each tile counted also goes through the mark checks in Playable.
        for (int level = 0; level < 10; ++level) n += Playable(level) ? 1 : 0;
        return n;
    }
    // Errors, but for the ad settings handler's report of a first run without its local copy (the
    // screen's ad hook starts it on a fresh data folder).
    std::vector<std::string> OwnProblems() {
        // Searching backwards from position 0 matches the start of a message alone, so a problem
        // that merely mentions the phrase further in is still reported.
        std::vector<std::string> out;
        for (const std::string& p : Problems())
            if (p.rfind("No File Found At", 0) != 0) out.push_back(p);
        return out;
    }
    // Looks for a part of a message, so a test can name the words that matter and leave out the
    // rest of the line.
    bool LoggedContaining(const std::string& text) {
        for (const auto& m : Logged().Messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }
};

// A level is the highest open one when its number is the count less one. With four open that is
// level 3, and completing it makes the count 5, while completing level 2 or level 6 leaves it at
// 4.
TEST_F(LevelSelectionTest, CompletingTheHighestUnlockedLevelUnlocksTheNextOneOnly) {
    // completed level, stored count (nullopt: absent) -> count afterwards
    struct Row {
        const char* what;
        int level;
        std::optional<int> count;
        int after;
    };
    const Row rows[] = {
        {"first level on a fresh install -> the second opens", 0, std::nullopt, 2},
        {"first level with the count stored as 0 -> the second opens", 0, 0, 2},
        {"first level replayed with three open -> nothing", 0, 3, 3},
        {"middle level, the highest open -> the next opens", 3, 4, 5},
        {"middle level below the highest -> nothing", 2, 4, 4},
        {"a locked level somehow completed -> nothing", 6, 4, 4},
        {"last level with all open -> nothing", 9, 10, 10},
        {"second-to-last, the highest open -> the last opens", 8, 9, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart(testing_support::TestRuntimeOptions());
        KeyValueStore& store = Rt().Store();
        // The total is the upper limit for unlocking: completing level 9 with ten open must not
        // raise the count to 11. No screen is opened here, so the test stores the total itself.
        store.SetInt("TotalLevels", 10);
        if (row.count) store.SetInt("UnlockedLevelsCount", *row.count);
        // Read through the progress function and not from the raw key, so the comparison also
        // holds when the key is absent.
        const int before = progress::UnlockedLevelsCount(store);
        // The return value must be true exactly when the count changed.
        EXPECT_EQ(progress::UnlockAfterCompleting(store, row.level), row.after != before);
        EXPECT_EQ(progress::UnlockedLevelsCount(store), row.after);
    }
}

TEST_F(LevelSelectionTest, TheTilesShowTheStoredProgress) {
    // stored "UnlockedLevelsCount" (nullopt: absent) -> playable tiles, count stored afterwards
    struct Row {
        const char* what;
        std::optional<int> stored;
        int playable;
        // The stored count is not always the number of playable tiles: 15 stays stored as it is
        // although ten tiles open, whereas -3 is replaced by 1.
        int storedAfter;
    };
    const Row rows[] = {
        {"fresh install -> only the first, and 1 is stored", std::nullopt, 1, 1},
        {"four open -> the first four", 4, 4, 4},
        {"all ten open -> all ten", 10, 10, 10},
        {"more than there are levels -> all ten, nothing read past them", 15, 10, 15},
        {"a negative count -> the first, and 1 is stored", -3, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart(testing_support::TestRuntimeOptions());
        if (row.stored) Rt().Store().SetInt("UnlockedLevelsCount", *row.stored);
        SelectionSceneButtons& controller = OpenSelection();
        EXPECT_EQ(PlayableCount(), row.playable);
        // The total alone would also fit the wrong set of tiles, so this checks that the open ones
        // are the first ones.
        for (int level = 0; level < row.playable; ++level) EXPECT_TRUE(Playable(level)) << level;
        EXPECT_EQ(Rt().Store().GetInt("UnlockedLevelsCount"), row.storedAfter);
        // Opening the screen stores the total that the unlocking rule uses as its limit.
        EXPECT_EQ(Rt().Store().GetInt("TotalLevels"), 10);
        EXPECT_EQ(controller.LevelButtons.size(), 10u);
        EXPECT_TRUE(LoggedContaining("Getting Total Levels 10"));
        // The warning is for a stored count below 0 or above 10. An absent count is an ordinary
        // first run and must not cause one.
        const bool outside = row.stored && (*row.stored < 0 || *row.stored > 10);
        EXPECT_EQ(LoggedContaining("is outside the 10 levels"), outside);
        EXPECT_FALSE(controller.NotUsed);
        for (const std::string& problem : OwnProblems()) ADD_FAILURE() << problem;
    }
}

TEST_F(LevelSelectionTest, APickedLevelStartsInTheLevelSceneThroughTheLoadingScene) {
    Rt().Store().SetInt("UnlockedLevelsCount", 4);
    SelectionSceneButtons& controller = OpenSelection();
    EXPECT_EQ(controller.sLevelNo, 0);
    EXPECT_TRUE(Rt().Find("LevelSelected0"));
    EXPECT_EQ(controller.SelectedLevelText->GetText(), "PLAY LEVEL 1");

    Click("LevelButton2");
    // The controller keeps the level number from 0, so level 2 reads as "PLAY LEVEL 3".
    EXPECT_EQ(controller.sLevelNo, 2);
    EXPECT_EQ(controller.SelectedLevelText->GetText(), "PLAY LEVEL 3");
    EXPECT_TRUE(Rt().Find("LevelSelected2"));
    EXPECT_FALSE(Rt().Find("LevelSelected0"));

    // A locked tile takes no tap, and a locked or unknown number sent anyway changes nothing.
    EXPECT_FALSE(Rt().Find("LevelButton6")->GetComponent<Button>()->Click());
    // Calling the controller directly skips the button's own refusal. With four levels open, 6
    // exists but is locked, while 10 and -1 fall just outside the valid 0 to 9.
    controller.LevelDidSelected(6);
    controller.LevelDidSelected(10);
    controller.LevelDidSelected(-1);
    EXPECT_EQ(controller.sLevelNo, 2);
    EXPECT_TRUE(LoggedContaining("Level 6 is locked"));
    EXPECT_TRUE(LoggedContaining("Level 10 is not a level"));

    ASSERT_TRUE(controller.sounds);
    Click("NextButton");
    // Both keys must be stored by the press itself, before a frame runs, because the scenes that
    // follow depend on them.
    EXPECT_EQ(Rt().Store().GetInt("SelectedLevel", -1), 2);
    EXPECT_EQ(Rt().Store().GetString("KIROSceneToLoadName"), "GamePlay");
    // The click is kept across the load, so it is heard to its end.
    Ref<AudioSource> click = controller.sounds->ButtonAudioSource;
    ASSERT_TRUE(click);
    // The next frame enters the loading scene. From here on the test uses the reference to the
    // click sound taken above, not the controller of the scene left behind.
    RunFrames(1);
    EXPECT_EQ(ActiveScene().Name(), "KIROInGameLoadingAnimated");
    EXPECT_TRUE(click && click->IsPlaying());
    EXPECT_GT(RunUntilScene("GamePlay", 5.0f), 0);
    for (const std::string& problem : OwnProblems()) ADD_FAILURE() << problem;
}

TEST_F(LevelSelectionTest, NextWithoutATapStartsTheFirstLevel) {
    // With all ten levels open, 7 would be a valid choice. Ending with 0 therefore shows that the
    // screen starts from the first level and overwrites the old selection.
    Rt().Store().SetInt("SelectedLevel", 7);  // left over from an earlier run
    Rt().Store().SetInt("UnlockedLevelsCount", 10);
    OpenSelection();
    Click("NextButton");
    EXPECT_EQ(Rt().Store().GetInt("SelectedLevel", -1), 0);
}

TEST_F(LevelSelectionTest, TheOtherButtonsLeaveThroughTheLoadingScene) {
    // button -> the scene it opens, and the return scene it stores
    struct Row {
        const char* button;
        const char* scene;
        // Null for a button that stores no return scene.
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"BackButton", "MainMenu", nullptr, nullptr},
        {"StoreButton", "Store", "StoreBackScene", "LevelSelection"},
        {"ProductsButton", "ProductPurchase", "ProductBackScene", "MainMenu"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // A fresh start keeps the scene name and return keys of one row from satisfying the checks
        // of the next.
        Restart(testing_support::TestRuntimeOptions());
        OpenSelection();
        Click(row.button);
        EXPECT_EQ(Rt().Store().GetString("KIROSceneToLoadName"), row.scene);
        // The Back button has no return key, and looking one up with a null name must be avoided.
        if (row.key) {
            EXPECT_EQ(Rt().Store().GetString(row.key), row.value);
        }
        EXPECT_GT(RunUntilScene(row.scene, 5.0f), 0);
    }
}

TEST_F(LevelSelectionTest, ALayoutThatDoesNotFitTheLevelsIsWarnedAboutAndKeptInBounds) {
    Open("MainMenu");
    // Settings asking for a second button style this screen lacks, and a style of only three buttons.
    game::KIROGameplaySettings::Instance(Rt()).ButtonsTypeInLevelSelectionIndex = 1;
    // Five open levels against three buttons: the count has to be limited to the buttons present,
    // or the screen would reach past the end of the list.
    Rt().Store().SetInt("UnlockedLevelsCount", 5);
    SceneObject* parent = ActiveScene().CreateObject("FewButtons");
    for (int i = 0; i < 3; ++i) {
        SceneObject* b = ActiveScene().CreateObject("Few" + std::to_string(i), &parent->GetTransform());
        b->AddComponent<Button>();
        b->AddComponent<game::LevelSelectionButton>();
    }
    auto* controller = ActiveScene().CreateObject("Controller")->AddComponent<SelectionSceneButtons>();
    // The controller picks its buttons up when it first runs, so the parent has to be in place
    // before the next frame.
    controller->LevelButtonStyleParents = {parent};
    RunFrames(1);
    // The settings ask for style 1, but one parent gives index 0 alone, so the screen falls back
    // to 0.
    EXPECT_EQ(controller->SelectedLevelButtonStyle, 0);
    EXPECT_EQ(controller->LevelButtonsParent, Ref<SceneObject>(parent));
    EXPECT_EQ(controller->LevelButtons.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Rt().Find("Few" + std::to_string(i))->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(LoggedContaining("Level selection has no button style 1"));
    EXPECT_TRUE(LoggedContaining("Level selection has 3 level buttons for 10 levels"));

    // Without any style parent the buttons are left as the scene made them.
    auto* bare = ActiveScene().CreateObject("Bare")->AddComponent<SelectionSceneButtons>();
    RunFrames(1);
    EXPECT_TRUE(bare->NotUsed);
    EXPECT_TRUE(bare->LevelButtons.empty());
    for (const std::string& problem : OwnProblems()) ADD_FAILURE() << problem;
}

TEST_F(LevelSelectionTest, AStoredSelectionOutsideTheLevelsPlaysTheFirst) {
    // stored "SelectedLevel" -> the level played
    const std::pair<int, int> rows[] = {{0, 0}, {9, 9}, {10, 0}, {-1, 0}, {1000, 0}};
    for (auto [stored, played] : rows) {
        SCOPED_TRACE(stored);
        // The rows share one log. Without clearing it, the warning for 10 would still be there to
        // satisfy the check for -1.
        Logged().Clear();
        Rt().Store().SetInt("SelectedLevel", stored);
        // Valid numbers run from 0 to 9 for ten levels. So 9 is kept, 10 is the first one too
        // high, and a replaced number must also leave a warning.
        EXPECT_EQ(progress::SelectedLevel(Rt().Store(), 10, Rt().GetLog()), played);
        EXPECT_EQ(LoggedContaining("is not one of the 10 levels"), stored != played);
    }
}

TEST_F(LevelSelectionTest, TurningTheScreenRearrangesTheTilesAndButtonsOnce) {
    // The size is set before the scene opens, so the first layout is already the wide one.
    UiScreen::Of(Rt()).SetSize(2340, 1080);
    OpenSelection();
    // Works the rectangle out anew on each call, so the same check can be repeated after the
    // screen turns.
    auto rectOf = [this](const char* name) { return RectTransform::ScreenRectOf(*Rt().Find(name)); };
    // Landscape: five tiles a row, Store and Products level with Play.
    EXPECT_FLOAT_EQ(rectOf("LevelButton4").y, rectOf("LevelButton0").y);
    // Screen y grows upward, so a smaller y means a lower row.
    EXPECT_LT(rectOf("LevelButton5").y, rectOf("LevelButton0").y);
    // The bottom of Store lies below the top of Play, so the two share a row. The upright check
    // further down asks for the opposite.
    EXPECT_LT(rectOf("StoreButton").y, rectOf("NextButton").YMax());

    UiScreen::Of(Rt()).SetSize(1080, 2340);
    // The new size takes effect on the tiles after a frame has run.
    RunFrames(1);
    // Upright: two a row, Store and Products above Play, everything inside the screen.
    EXPECT_FLOAT_EQ(rectOf("LevelButton1").y, rectOf("LevelButton0").y);
    EXPECT_LT(rectOf("LevelButton2").y, rectOf("LevelButton0").y);
    EXPECT_GE(rectOf("StoreButton").y, rectOf("NextButton").YMax());
    for (const char* name :
         {"LevelPanel", "StoreButton", "ProductsButton", "NextButton", "BackButton", "SceneLabel"}) {
        const Rect r = rectOf(name);
        // The half pixel allowed at the right and top edges absorbs rounding in the scaled layout.
        EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.XMax() <= 1080.5f && r.YMax() <= 2340.5f) << name;
    }

    // Turning back must bring the five-tile rows again, so the upright layout may not leave
    // anything behind that blocks the wide one.
    UiScreen::Of(Rt()).SetSize(2340, 1080);
    RunFrames(1);
    EXPECT_FLOAT_EQ(rectOf("LevelButton4").y, rectOf("LevelButton0").y);
}

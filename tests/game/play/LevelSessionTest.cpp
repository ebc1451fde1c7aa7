/*
 * Plays the level scene the way a player would and checks how chances, the timer, pausing, exit
 * dialogues, damage and completion affect the clock, the coins and the unlocked levels. Two table
 * tests of plain arithmetic come first and need no runtime. The rest share a fixture: SetUp
 * registers the content, Open loads the scene and finds the controller and the screens handler,
 * and PastObjective releases the clock. Tests then call the controller or the screens directly and
 * read the outcome from the store, the time scale, the phase and the scene's objects. Starting
 * values such as TotalLevels go into the store before Open, and cases that build a new runtime
 * must run SetUp and Open again on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/physics/Collision.h"
#include "game/play/ColDetector.h"
#include "game/play/DamageManager.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/play/PerfectParking.h"
#include "game/play/Timer.h"
#include "game/shell/CoinBalance.h"
#include "game/shell/ExitButtonGameplayHandler.h"
#include "game/shell/GamePlaySceneBackHandler.h"
#include "game/shell/TimeScales.h"
#include "packages/vehicle/HoldButton.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using game::GameplayController;
using game::GameplayScreensHandler;
using game::LevelPhase;

// ---- Arithmetic --------------------------------------------------------------------------------

TEST(CompletionArithmeticTest, BonusByDamageBandAndSaturatingBalance) {
    struct Case {
        const char* what;
        float damage;
        int bonus;
    };
    // damage -> bonus with coins1..3 = 300, 150, 50
    const std::vector<Case> bands = {
        {"no damage -> coins1", 0.0f, 300},   {"19.9 -> coins1", 19.9f, 300}, {"20 -> coins2", 20.0f, 150},
        {"39.9 -> coins2", 39.9f, 150},        {"40 -> coins3", 40.0f, 50},    {"55 -> coins3", 55.0f, 50},
    };
    // A limit belongs to the band above it: 19.9 still earns 300, while exactly 20 earns 150.
    // Changing a comparison between strict and inclusive shows up in the rows for 20 and 40.
    for (const Case& c : bands) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameplayController::BonusForDamage(c.damage, 300, 150, 50), c.bonus);
    }
    // The amount is wider than the balance, so a sum can be formed beyond the int range before it
    // is clamped to 0..INT_MAX. For instance, INT_MAX - 10 plus 800 has to give INT_MAX, not wrap
    // to a negative balance.
    struct Sum {
        const char* what;
        int balance;
        long long amount;
        int result;
    };
    const std::vector<Sum> sums = {
        {"plain addition", 100, 800, 900},
        {"addition saturates at the largest int", INT_MAX - 10, 800, INT_MAX},
        {"subtraction stops at 0", 100, -500, 0},
        {"a negative stored balance counts as 0", -40, 50, 50},
    };
    // In the last row the stored -40 is raised to 0 before the 50 is added, which gives 50.
    // Clamping only the final sum would give 10.
    for (const Sum& s : sums) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(game::AddToBalance(s.balance, s.amount), s.result);
    }
}

// Units are sixtieths of a second, and fractions are dropped: 5399 / 60 is 89.98, shown as 01:29.
// With checkPoint set, the leftover units form a third field: 3725 is 62 whole seconds (3720
// units) plus 5, so 01:02:05.
TEST(TimerFormatTest, UnitsReadAsMinutesAndSecondsAndNeverNegative) {
    struct Case {
        float units;
        bool checkPoint;
        const char* text;
    };
    const std::vector<Case> cases = {
        {7200, false, "02:00"}, {5399, false, "01:29"}, {59, false, "00:00"}, {0, false, "00:00"},
        {-14, false, "00:00"},  {3725, true, "01:02:05"}, {-1, true, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units));
        EXPECT_EQ(game::Timer::Format(c.units, c.checkPoint), c.text);
    }
}

// ---- The level scene ---------------------------------------------------------------------------

class LevelSessionTest : public testing_support::RuntimeFixture {
  protected:
    // Also called by hand in the table tests after they replace runtime_, because a new runtime
    // starts without the registered content.
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
    }
    // The selection is stored before the load, since the controller takes its level from the
    // store. The asserts at the end leave only this helper when they fail, so a test goes on after
    // a failed Open.
    void Open(int level = 0) {
        Rt().Store().SetInt("SelectedLevel", level);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(2);
        controller_ = ActiveScene().FindObjectOfType<GameplayController>(true);
        screens_ = ActiveScene().FindObjectOfType<GameplayScreensHandler>(true);
        ASSERT_NE(controller_, nullptr);
        ASSERT_NE(screens_, nullptr);
    }
    // Past the objective panel, which shows a second in and holds the clock until confirmed.
    void PastObjective() {
        // A little over the second the panel waits, so that it is already up when it is confirmed.
        RunSeconds(1.1f);
        controller_->Ok_Objective();
    }
    float Scale() { return Rt().Clock().TimeScale(); }
    int Coins() { return Rt().Store().GetInt("TotalCoins", 0); }
    // Reads the object's own active flag, not whether its parents are active too. A missing object
    // counts as not shown, so an EXPECT_FALSE on a misspelt name would pass.
    bool Shown(const char* name) {
        engine::SceneObject* o = ActiveScene().Find(name);
        return o && o->ActiveSelf();
    }

    // Both pointers belong to the scene found by the latest Open. After runtime_ is replaced they
    // must not be used until Open has run again.
    GameplayController* controller_ = nullptr;
    GameplayScreensHandler* screens_ = nullptr;
};

TEST_F(LevelSessionTest, TheTimerStartsFirstThenTheObjectiveHoldsTheClock) {
    Open();
    auto* timer = ActiveScene().FindObjectOfType<game::Timer>();
    ASSERT_NE(timer, nullptr);
    // The controller started it after the timer's own first frame, which stops any countdown.
    EXPECT_TRUE(timer->isRunning);
    EXPECT_EQ(controller_->Chances, 3);
    RunSeconds(1.2f);
    EXPECT_TRUE(Shown("ObjectivePanel"));
    EXPECT_FLOAT_EQ(Scale(), game::kObjectiveTimeScale);
    controller_->Ok_Objective();
    EXPECT_FLOAT_EQ(Scale(), game::kPlayTimeScale);
    EXPECT_FALSE(Shown("ObjectivePanel"));
}

TEST_F(LevelSessionTest, TheHurryWarningShowsOnceInItsWindowForFiveSeconds) {
    Open();
    auto* timer = ActiveScene().FindObjectOfType<game::Timer>();
    PastObjective();
    engine::SceneObject* hurry = timer->HurryText.Get();
    ASSERT_NE(hurry, nullptr);
    // Starts just above the warning's window, so the two frames that follow must still leave the
    // text hidden.
    timer->StartTimer(720);
    RunFrames(2);
    EXPECT_FALSE(hurry->ActiveSelf());
    RunSeconds(0.6f);  // 720 - 36 = 684: inside the window
    EXPECT_TRUE(hurry->ActiveSelf());
    // At most 4.6 seconds can have passed since the warning appeared, as it came up during the 0.6
    // seconds before. The next 1.2 seconds take it beyond five even if it appeared at the very end
    // of that stretch.
    RunSeconds(4.0f);
    EXPECT_TRUE(hurry->ActiveSelf());
    RunSeconds(1.2f);
    EXPECT_FALSE(hurry->ActiveSelf());
    // A timer with no interval refuses to run instead of counting the wrong way.
    timer->Interval = 0.0f;
    timer->StartTimer(600);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_TRUE(Logged().ContainsFragment("must be above 0", engine::LogLevel::Error));
}

TEST_F(LevelSessionTest, ChancesRunOutOnTheCollisionAfterTheLast) {
    Open();
    PastObjective();
    // Three chances take three collisions to use up. The third brings the count to 0 and shows the
    // emoji but leaves the level playing; the fourth is the one that fails it.
    controller_->ColDetection();
    controller_->ColDetection();
    EXPECT_FALSE(Shown("AngryEmoji"));
    controller_->ColDetection();
    EXPECT_EQ(controller_->Chances, 0);
    EXPECT_TRUE(Shown("AngryEmoji"));
    EXPECT_EQ(screens_->Phase(), LevelPhase::Playing);
    controller_->ColDetection();
    EXPECT_EQ(screens_->Phase(), LevelPhase::Failed);
    EXPECT_FLOAT_EQ(Scale(), game::kDialogueTimeScale);
}

// The solver makes and breaks a pressed contact every few steps; only a vehicle that was clear of the
// obstacle for a moment hits it anew.
TEST_F(LevelSessionTest, AnObstacleCostsAChancePerHitNotPerFlickerOfOneContact) {
    Open();
    PastObjective();
    auto* detector = ActiveScene().FindObjectOfType<game::ColDetector>();
    ASSERT_NE(detector, nullptr);
    engine::Collision player;
    player.object = ActiveScene().Find("PlayerCar");
    ASSERT_TRUE(player.object);
    engine::Collision other;
    // The camera is simply an object that is not the player's vehicle.
    other.object = ActiveScene().Find("Main Camera");
    // One break and remake of the contact, with clearFor as the time spent apart. The exit has to
    // come first, because the test has already entered the contact once.
    auto touch = [&](float clearFor) {
        detector->OnCollisionExit(player);
        RunSeconds(clearFor);
        detector->OnCollisionEnter(player);
    };
    detector->OnCollisionEnter(player);
    EXPECT_EQ(controller_->Chances, 2);
    // Each gap is too short to re-arm the detector, and five of them in a row must not add up to a
    // new hit.
    for (int i = 0; i < 5; ++i) touch(0.06f);  // pressed on: flicker
    EXPECT_EQ(controller_->Chances, 2);
    touch(game::ColDetector::kReArmSeconds + 0.1f);  // bounced off and back
    EXPECT_EQ(controller_->Chances, 1);
    // If the other object cost a chance, the count would already be 0 here and the last touch
    // would take it further. Ending on exactly 0 shows that only the vehicle's own return was
    // charged.
    detector->OnCollisionEnter(other);  // not the player's vehicle
    detector->OnCollisionExit(other);
    touch(game::ColDetector::kReArmSeconds + 0.1f);
    EXPECT_EQ(controller_->Chances, 0);
}

TEST_F(LevelSessionTest, ALevelEndsOnceWhateverComesAfter) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        LevelPhase phase;
        float scale;
        int coins;
        int unlocked;  // -1: not stored
    };
    // complete = the bay's completion; fail = a time-out; pause / resume = the buttons; objective = the
    // panel shown again; exit = the back key's exit dialogue, no = its No button, back = the back key
    // again (closes it too)
    const std::vector<Case> cases = {
        {"complete -> paid once, next level open", {"complete"}, LevelPhase::Completed, 0.0f, 800, 2},
        {"fail -> fail screen at a hundredth", {"fail"}, LevelPhase::Failed, 0.01f, 0, -1},
        {"complete then collide and fail -> still complete", {"complete", "collide", "collide", "collide", "collide", "fail"},
         LevelPhase::Completed, 0.0f, 800, 2},
        {"complete twice -> paid once", {"complete", "complete"}, LevelPhase::Completed, 0.0f, 800, 2},
        {"pause after complete -> nothing", {"complete", "pause", "resume"}, LevelPhase::Completed, 0.0f, 800, 2},
        {"fail then complete -> still failed, unpaid", {"fail", "complete"}, LevelPhase::Failed, 0.01f, 0, -1},
        {"pause then resume -> playing", {"pause", "resume"}, LevelPhase::Playing, 1.0f, 0, -1},
        {"pause then complete -> complete screen alone", {"pause", "complete"}, LevelPhase::Completed, 0.0f, 800, 2},
        {"exit dialogue while playing, No -> playing", {"exit", "no"}, LevelPhase::Playing, 1.0f, 0, -1},
        {"exit dialogue over pause, No -> still paused", {"pause", "exit", "no"}, LevelPhase::Paused, 0.01f, 0, -1},
        {"exit dialogue over pause, back key -> still paused", {"pause", "exit", "back"}, LevelPhase::Paused, 0.01f, 0, -1},
        {"exit dialogue over the objective, No -> held", {"objective", "exit", "no"}, LevelPhase::Playing, 0.00001f, 0, -1},
        {"exit dialogue over fail, No -> still failed", {"fail", "exit", "no"}, LevelPhase::Failed, 0.01f, 0, -1},
        {"exit dialogue over complete, No -> still stopped", {"complete", "exit", "no"}, LevelPhase::Completed, 0.0f, 800, 2},
        {"pause, exit, No, resume -> playing", {"pause", "exit", "no", "resume"}, LevelPhase::Playing, 1.0f, 0, -1},
    };
    // The 800 coins in the completed rows are 500 for the level plus the 300 bonus for no damage.
    // A second payment would show as 1600, and a failed level leaves the balance at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Coins, unlocked levels and phase are expected from a clean start, so each case gets its
        // own runtime.
        runtime_ = std::make_unique<engine::Runtime>(testing_support::TestRuntimeOptions());
        SetUp();
        Open();
        PastObjective();
        for (const std::string& step : c.steps) {
            if (step == "complete") controller_->LevelComplete();
            if (step == "fail") controller_->TimesUp();
            if (step == "collide") controller_->ColDetection();
            if (step == "pause") controller_->PauseButtonPressed();
            if (step == "resume") controller_->ResumeButtonPressed();
            if (step == "objective") controller_->DisplayObjective();
            // Both steps press the same key; they differ in what it should do. For "exit" the
            // dialogue must now be open and slow the clock, while "back" is used to close one that
            // is already open, so nothing is checked until the end of the case.
            if (step == "exit" || step == "back") {
                auto* back = ActiveScene().FindObjectOfType<game::GamePlaySceneBackHandler>();
                ASSERT_NE(back, nullptr);
                back->OnBackKey();
                if (step == "exit") {
                    ASSERT_TRUE(back->IsExitDialogueOpen());
                    EXPECT_FLOAT_EQ(Scale(), game::kDialogueTimeScale);
                }
            }
            if (step == "no") {
                auto* dialogue = ActiveScene().FindObjectOfType<game::ExitButtonGameplayHandler>();
                ASSERT_NE(dialogue, nullptr);
                dialogue->ExitGameplayNoPressed();
            }
            // Gives the step a frame to take effect before the next one acts on the result.
            RunFrames(1);
        }
        EXPECT_EQ(screens_->Phase(), c.phase);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        EXPECT_EQ(Coins(), c.coins);
        // The default of -1 separates a key that was not written from a stored count.
        EXPECT_EQ(Rt().Store().GetInt("UnlockedLevelsCount", -1), c.unlocked);
        // Checks one direction only: the pause screen may not stay up in another phase. This
        // matters for "pause then complete", where the end screen has to replace it.
        EXPECT_EQ(Shown("PauseScreen") && c.phase != LevelPhase::Paused, false);
    }
}

TEST_F(LevelSessionTest, CompletionUnlocksOnlyFromTheHighestOpenLevel) {
    struct Case {
        const char* what;
        int selected;
        int unlockedBefore;  // -1: absent
        int unlockedAfter;
    };
    // 10 levels
    const std::vector<Case> cases = {
        {"first level, nothing stored -> 2", 0, -1, 2},
        {"middle level, the highest open -> one more", 2, 3, 4},
        {"replaying an earlier level -> nothing", 1, 3, 3},
        {"the last level -> nothing beyond it", 9, 10, 10},
    };
    // The selected level counts from 0 but the unlocked total counts from 1. Finishing index 2
    // with 3 open is finishing the highest open level, so the total becomes 4; index 1 is below it
    // and changes nothing. Index 9 of 10 would lead to 11, past the last level.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime_ = std::make_unique<engine::Runtime>(testing_support::TestRuntimeOptions());
        SetUp();
        Rt().Store().SetInt("TotalLevels", 10);
        // Skipped for -1 so that the key is really absent, which is different from storing -1.
        if (c.unlockedBefore >= 0) Rt().Store().SetInt("UnlockedLevelsCount", c.unlockedBefore);
        Open(c.selected);
        controller_->LevelComplete();
        EXPECT_EQ(Rt().Store().GetInt("UnlockedLevelsCount", -1), c.unlockedAfter);
    }
}

// Covers both sides of the range: the level is below 0 and the vehicle is past the end of its
// list. Each falls back to index 0 and logs its own warning with the rejected value.
TEST_F(LevelSessionTest, AStoredSelectionOutOfRangePlaysTheFirstWithAWarning) {
    Rt().Store().SetInt("SelectedVehicleNum", 99);
    Open(-4);
    EXPECT_EQ(controller_->SelectedLevel, 0);
    EXPECT_EQ(controller_->selectedVehicle, 0);
    EXPECT_TRUE(Logged().ContainsFragment("\"SelectedLevel\" is -4", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("\"SelectedVehicleNum\" is 99", engine::LogLevel::Warning));
    EXPECT_TRUE(controller_->currentVehicle);
    EXPECT_EQ(controller_->currentVehicle->Name(), "PlayerCar");
}

TEST_F(LevelSessionTest, AGiftCardRequestWithoutAScreenFallsBackToTheCompleteScreen) {
    Open();
    // Asks for a gift card in a scene that has no screen for it. The level must still end as
    // completed, or the player would be left without an end screen.
    screens_->GiveCardOnLevelComplete = true;
    controller_->LevelComplete();
    EXPECT_EQ(screens_->Phase(), LevelPhase::Completed);
    EXPECT_TRUE(Logged().ContainsFragment("no gift card screen", engine::LogLevel::Warning));
}

TEST_F(LevelSessionTest, DamageWithoutATotalHealthDoesNotDivideByZero) {
    Open();
    auto* damage = ActiveScene().FindObjectOfType<game::DamageManager>();
    ASSERT_NE(damage, nullptr);
    // With a total of 0 there is nothing to scale the damage by, so the 37.5 is expected to arrive
    // in the score unchanged.
    damage->totalHealthValue = 0;
    damage->increaseDamageScore(37.5f);
    EXPECT_FLOAT_EQ(game::DamageManager::State(Rt()).damageScore, 37.5f);
    controller_->LevelComplete();
    // The percentage is cut, not rounded: 37.5 reads as 37%. It lies between 20 and 40, so the
    // bonus is the middle one of 150 on top of the level's 500.
    EXPECT_EQ(ActiveScene().Find("DamageText")->GetComponent<engine::Text>()->GetText(), "37%");
    EXPECT_EQ(Coins(), 500 + 150);
}

TEST_F(LevelSessionTest, NextLevelStopsAtTheLastAndRestartGoesThroughTheLoader) {
    // Three levels have indices 0 to 2. The first press moves from 1 to 2, and the second must
    // stay at 2 because index 3 does not exist.
    Rt().Store().SetInt("TotalLevels", 3);
    Open(1);
    screens_->NextLevelButtonPressed();
    EXPECT_EQ(Rt().Store().GetInt("SelectedLevel"), 2);
    EXPECT_EQ(Rt().Store().GetString("KIROSceneToLoadName"), "Gameplay");
    Rt().Store().SetInt("SelectedLevel", 2);
    screens_->NextLevelButtonPressed();
    EXPECT_EQ(Rt().Store().GetInt("SelectedLevel"), 2);
}

// Every button of the level's screens plays the menus' click, through the one click controller kept
// across loads; the hold controls (pedals, steering) stay silent.
TEST_F(LevelSessionTest, TheLevelsButtonsPlayTheMenuClick) {
    Open();
    RunSeconds(1.1f);
    // Looked up through the runtime and not the active scene, because the click object is kept
    // across loads.
    engine::SceneObject* click = Rt().Find("ButtonClickSound");
    ASSERT_NE(click, nullptr);
    auto* source = click->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    // The first button of that name under the screen (or the HUD) that shows it.
    auto button = [this](const char* screen, const char* name) -> engine::Button* {
        engine::SceneObject* canvas = ActiveScene().Find("Canvas");
        if (!canvas) return nullptr;
        // The canvas is its own root for the HUD's buttons, so it is used directly; other screens
        // are searched for beneath it.
        engine::Transform* found = std::string(screen) == "Canvas" ? &canvas->GetTransform() : canvas->GetTransform().Find(screen);
        if (!found) return nullptr;
        engine::SceneObject* root = &found->GetObject();
        // A hidden screen's buttons take no clicks; the end screens are shown as the level would.
        root->SetActive(true);
        // Passing true includes inactive objects, so a button that is hidden itself is found as
        // well.
        for (engine::Button* b : root->GetComponentsInChildren<engine::Button>(true))
            if (b->GetObject().Name() == name) return b;
        return nullptr;
    };
    // The order follows a session: the objective is confirmed first, and each pause comes before
    // the pause screen's buttons. The end screens are only switched on by the lookup, without the
    // level being completed or failed.
    const std::pair<const char*, const char*> presses[] = {
        {"ObjectivePanel", "ObjectiveOkButton"}, {"Canvas", "EngineStartButton"}, {"Canvas", "PauseButton"},
        {"PauseScreen", "ResumeButton"},         {"Canvas", "PauseButton"},       {"PauseScreen", "HomeButton"},
        {"GameCompleteScreen", "NextLevelButton"}, {"GameFailScreen", "RestartButton"},
    };
    for (const auto& [screen, name] : presses) {
        SCOPED_TRACE(std::string(screen) + "/" + name);
        engine::Button* b = button(screen, name);
        ASSERT_NE(b, nullptr);
        // Silences the click left by the previous press, so that a playing source can only come
        // from this one.
        source->Stop();
        b->Click();
        EXPECT_TRUE(source->IsPlaying());
    }
    // Without this the last button's click could still be sounding and the silent pedal would seem
    // to play it.
    source->Stop();
    auto* gas = ActiveScene().Find("GasPedal");
    ASSERT_NE(gas, nullptr);
    gas->GetComponent<vehicle::HoldButton>()->Press();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace

// The top row of the HUD keeps its panels apart and on the screen, wide or upright.
TEST_F(LevelSessionTest, TheHudsTopPanelsNeverOverlapOnAWideOrUprightScreen) {
    const std::pair<int, int> sizes[] = {{1280, 720}, {2340, 1080}, {1080, 2340}, {720, 1280}};
    const char* panels[] = {"ChancesPanel", "FuelPanel", "TimerPanel", "LevelPanel", "PauseButton"};
    Open();
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::UiScreen::Of(Rt()).SetSize(w, h);
        // The new size needs a frame to reach the layout before the rectangles are read.
        RunFrames(1);
        std::vector<engine::Rect> rects;
        for (const char* name : panels) {
            engine::SceneObject* o = ActiveScene().Find(name);
            ASSERT_NE(o, nullptr) << name;
            const engine::Rect r = engine::RectTransform::ScreenRectOf(*o);
            // The right and bottom edges get half a pixel of slack for rounding; the left and top
            // edges get none.
            EXPECT_TRUE(r.x >= 0.0f && r.y >= 0.0f && r.XMax() <= w + 0.5f && r.YMax() <= h + 0.5f) << name;
            rects.push_back(r);
        }
        // Starts j after i, so each pair is compared once and no panel with itself: ten pairs for
        // five panels. The rectangles were added in the order of the names, which lets the same
        // index name the panel in a failure.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const engine::Rect& a = rects[i];
                const engine::Rect& b = rects[j];
                // Two rectangles are apart if one ends before the other starts on either axis.
                // Shared edges are allowed: a panel ending at x = 100 may have a neighbour
                // starting at 100.
                const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
                EXPECT_TRUE(apart) << panels[i] << " and " << panels[j];
            }
    }
}

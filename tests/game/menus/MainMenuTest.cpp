/*
 * Drives the main menu through its buttons, drop-down and panels, and checks what ends up in the
 * key-value store, the platform's quality level, the listener volume and the visible objects. The
 * fixture starts the runtime on a file-backed store and finds objects by scene name, so the names
 * used here must match the scene's. Tests of kept settings change a value, relaunch, open the menu
 * again and expect the value back from the store. The slider text test at the end needs no runtime
 * and calls the formatter directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/BalanceDisplay.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/MenuSettings.h"
#include "packages/vehicle/MobileControlSettings.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

// Over a store kept in a file, so a Restart() is the game launched again on the same device.
class MainMenuTest : public testing_support::ShellFixture {
  protected:
    // Takes the place of the base fixture's SetUp(), which is not called from here; the runtime a
    // test works with comes from the Restart() inside Relaunch().
    void SetUp() override { Relaunch(); }
    // Changes one field of the fixture's usual options, so a relaunch differs from an ordinary
    // restart just in where the store lives. Look objects up again afterwards, as the tests do,
    // rather than keeping pointers across it.
    void Relaunch() {
        RuntimeOptions options = Options();
        options.inMemoryStore = false;
        Restart(options);
    }
    // The extra frame lets components do their first-frame work before a test reads labels, marks
    // or dialogs.
    void OpenMenu() {
        Open("MainMenu");
        RunFrames(1);
    }
    // False for an object that does not exist as well as for a hidden one, and for one whose
    // parent is hidden. A renamed object therefore passes an EXPECT_FALSE; the tests also expect
    // the dialogs active at some point, which pins their names.
    bool Active(const std::string& name) {
        SceneObject* o = Rt().Find(name);
        return o && o->ActiveInHierarchy();
    }
    // The option whose mark shows; -1 when none or more than one does.
    int MarkedControl() {
        // With marks 0 and 2 both showing, the loop sets marked to 0, skips 1 and returns -1 at 2,
        // so a leftover mark cannot pass for a valid choice. The index is the same number that is
        // stored under "Controls".
        int marked = -1;
        for (int k = 0; k < 3; ++k) {
            if (!Active("ControlMark" + std::to_string(k))) continue;
            if (marked >= 0) return -1;
            marked = k;
        }
        return marked;
    }
    std::string TextOf(const std::string& name) {
        SceneObject* o = Rt().Find(name);
        auto* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    // Goes through Rt() on every call, so it can still be used after Relaunch().
    KeyValueStore& Store() { return Rt().Store(); }
};

TEST_F(MainMenuTest, AFreshInstallHasSoundOnTheButtonControlsAndQualityOne) {
    OpenMenu();
    EXPECT_FLOAT_EQ(AudioListener::Volume(Rt()), 1.0f);
    // The default of -1 is no valid level, so this passes only if the menu has written 1 itself on
    // a fresh install.
    EXPECT_EQ(Store().GetInt("QualityLevel", -1), 1);
    EXPECT_EQ(Rt().Platform().QualityLevel(), 1);
    EXPECT_EQ(Find<game::QualitySettingsDropDown>()->Quality->Value(), 1);
    EXPECT_FALSE(Active("SettingsDialog"));
    EXPECT_FALSE(Active("RateUsDialogue"));
    Click("SettingsButton");
    EXPECT_TRUE(Active("SettingsDialog"));
    EXPECT_EQ(MarkedControl(), 0);
    EXPECT_EQ(TextOf("SoundButton"), "ON");
    // It fades out, taking no taps meanwhile, and is gone once the fade is over.
    Click("SettingsCloseButton");
    EXPECT_TRUE(Active("SettingsDialog"));
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsFor(*Rt().Find("SettingsCard")));
    // Enough frames for the fade to finish; the checks above run before any of them, while the
    // card is still fading.
    RunFrames(20);
    EXPECT_FALSE(Active("SettingsDialog"));
    // Closing blocked the card's taps, so opening it again has to let them through, or the dialog
    // would show but not respond.
    Click("SettingsButton");
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(*Rt().Find("SettingsCard")));
}

// The store is kept from row to row, and the modes run 1, 2, 0. Each row thus changes the mode,
// and the last one proves that the starting mode 0 can be chosen again.
TEST_F(MainMenuTest, EachControlModeIsStoredMarkedAppliedAndKeptOverARelaunch) {
    using vehicle::ControllerKind;
    struct Row {
        const char* button;
        int mode;
        ControllerKind kind;
        bool wheel, tilt;
    };
    const Row rows[] = {{"ControlWheelButton", 1, ControllerKind::SteeringWheel, true, false},
                        {"ControlTiltButton", 2, ControllerKind::Gyro, false, true},
                        {"ControlButtonsButton", 0, ControllerKind::TouchButtons, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        OpenMenu();
        Click("SettingsButton");
        Click(row.button);
        EXPECT_EQ(Store().GetInt("Controls", -1), row.mode);
        EXPECT_EQ(MarkedControl(), row.mode);
        // Refers to this launch's settings and is not used after the Relaunch() below, where the
        // process object is asked for again.
        const auto& settings = Rt().Process<vehicle::MobileControlSettings>();
        EXPECT_EQ(settings.Kind(), row.kind);
        EXPECT_EQ(settings.SteeringWheel(), row.wheel);
        EXPECT_EQ(settings.TiltSteering(), row.tilt);

        Relaunch();
        OpenMenu();
        Click("SettingsButton");
        EXPECT_EQ(MarkedControl(), row.mode);
        // The level drives by what the mark shows, not by the package's launch defaults.
        EXPECT_EQ(Rt().Process<vehicle::MobileControlSettings>().Kind(), row.kind);
    }
}

// The stored flag is inverted: "SoundOFF" is 1 when the volume is 0 and 0 when it is 1. Two taps
// with a relaunch between them cover both directions.
TEST_F(MainMenuTest, TheSoundButtonTogglesTheStoredSettingAndEverythingHeard) {
    OpenMenu();
    Click("SettingsButton");
    Click("SoundButton");
    EXPECT_EQ(Store().GetInt("SoundOFF", -1), 1);
    EXPECT_FLOAT_EQ(AudioListener::Volume(Rt()), 0.0f);
    EXPECT_EQ(TextOf("SoundButton"), "OFF");
    Relaunch();
    OpenMenu();
    // Read before the settings dialog is opened, so restoring the mute must not depend on the
    // player visiting it.
    EXPECT_FLOAT_EQ(AudioListener::Volume(Rt()), 0.0f);
    Click("SettingsButton");
    EXPECT_EQ(TextOf("SoundButton"), "OFF");
    Click("SoundButton");
    EXPECT_EQ(Store().GetInt("SoundOFF", -1), 0);
    EXPECT_FLOAT_EQ(AudioListener::Volume(Rt()), 1.0f);
    EXPECT_EQ(TextOf("SoundButton"), "ON");
}

TEST_F(MainMenuTest, TheQualityDropDownIsStoredRestoredAndAStrayStoredValueFallsBack) {
    OpenMenu();
    // Setting the drop-down's value is enough to store and apply it; no confirming call follows.
    Find<game::QualitySettingsDropDown>()->Quality->SetValue(4);
    EXPECT_EQ(Store().GetInt("QualityLevel", -1), 4);
    EXPECT_EQ(Rt().Platform().QualityLevel(), 4);
    Relaunch();
    OpenMenu();
    EXPECT_EQ(Find<game::QualitySettingsDropDown>()->Quality->Value(), 4);
    EXPECT_EQ(Rt().Platform().QualityLevel(), 4);
    Find<game::QualitySettingsDropDown>()->ResetToDefault();
    EXPECT_EQ(Store().GetInt("QualityLevel", -1), 1);

    // One value below the range and one above it. Each is written straight to the store, and after
    // the relaunch the menu must replace it with 1, apply 1 and log a warning naming the number it
    // found.
    for (int stray : {-3, 99}) {
        Store().SetInt("QualityLevel", stray);
        Relaunch();
        OpenMenu();
        EXPECT_EQ(Store().GetInt("QualityLevel", -1), 1) << stray;
        EXPECT_EQ(Rt().Platform().QualityLevel(), 1) << stray;
        EXPECT_TRUE(Logged().ContainsFragment("Stored QualityLevel " + std::to_string(stray), LogLevel::Warning)) << stray;
    }
}

TEST_F(MainMenuTest, TheThreeButtonQualitySetsTheEngineLevelSnowAndLogButStoresNothing) {
    OpenMenu();
    // The controller is built by hand inside the menu scene and given its snow object before the
    // first frame runs.
    SceneObject* holder = ActiveScene().CreateObject("QualityButtons");
    auto* setting = holder->AddComponent<game::SettingController>();
    SceneObject* snow = ActiveScene().CreateObject("Snow");
    setting->SnowEffects = {snow};
    RunFrames(1);
    struct Row {
        int num, level;
        bool snow;
        const char* log;
    };
    // Button numbers are not engine levels: 0, 1 and 2 select levels 0, 3 and 5, and snow is off
    // just for the first.
    for (const Row& row : {Row{0, 0, false, "quality setting is Simple"}, Row{1, 3, true, "quality setting is Beautiful"},
                           Row{2, 5, true, "quality setting is Fantastic"}}) {
        setting->SetQualitySettings(row.num);
        EXPECT_EQ(Rt().Platform().QualityLevel(), row.level) << row.num;
        EXPECT_EQ(snow->ActiveSelf(), row.snow) << row.num;
        EXPECT_TRUE(Logged().Contains(row.log)) << row.num;
    }
    // The loop above ends at level 5, so numbers outside 0 to 2 must leave it there; a fallback to
    // another level would show.
    for (int other : {-1, 3, 7}) {
        setting->SetQualitySettings(other);
        EXPECT_EQ(Rt().Platform().QualityLevel(), 5) << other;
    }
    EXPECT_EQ(Store().GetInt("QualityLevel", -1), 1);  // only the drop-down writes it
    // Time is stopped first so that Close() setting the scale back to 1 can be seen.
    Rt().Clock().SetTimeScale(0.0f);
    setting->Close();
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), 1.0f);
}

TEST_F(MainMenuTest, TheRatingDialogueOpensOnTheSecondVisitOfARunThenEveryThird) {
    // Index 0 is visit 1, so the dialogue shows on visits 2, 4, 7 and 10: the first gap is two
    // visits, the later ones three.
    const std::vector<bool> shown = {false, true, false, true, false, false, true, false, false, true};
    for (size_t visit = 0; visit < shown.size(); ++visit) {
        OpenMenu();
        EXPECT_EQ(Active("RateUsDialogue"), shown[visit]) << "visit " << visit + 1;
        Open("LevelSelection");
    }
    OpenMenu();  // the 11th
    EXPECT_FALSE(Active("RateUsDialogue"));
    Relaunch();  // the count lives for the run only
    OpenMenu();
    EXPECT_FALSE(Active("RateUsDialogue"));
    // Opening the menu again straight from the menu counts as a visit too, which makes this the
    // second of the new run.
    OpenMenu();
    ASSERT_TRUE(Active("RateUsDialogue"));
    Click("RateLaterButton");
    RunFrames(20);  // its fade out
    EXPECT_FALSE(Active("RateUsDialogue"));
}

TEST_F(MainMenuTest, StoreAndProductsRememberTheMenuAsTheWayBackAndStartGoesToTheLevels) {
    struct Row {
        const char* button;
        const char* scene;
        const char* backKey;
    };
    for (const Row& row : {Row{"StoreButton", "Store", "StoreBackScene"},
                           Row{"ProductsButton", "ProductPurchase", "ProductBackScene"},
                           Row{"StartButton", "LevelSelection", nullptr}}) {
        SCOPED_TRACE(row.button);
        OpenMenu();
        Click(row.button);
        // The target's name is in the store as soon as the button is clicked, before
        // RunUntilScene() runs the frames that bring the scene up.
        EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), row.scene);
        // The start button has no back key, so its row skips this check.
        if (row.backKey) {
            EXPECT_EQ(Store().GetString(row.backKey), "MainMenu");
        }
        EXPECT_EQ(RunUntilScene(row.scene) > 0, true);
    }
}

TEST_F(MainMenuTest, TheBalanceFollowsTheStoreOnTheFrameItChanges) {
    // Coins are written before the menu opens, while diamonds are left unwritten to show that an
    // absent balance reads as 0.
    Store().SetInt("TotalCoins", 1250);
    OpenMenu();
    EXPECT_EQ(TextOf("CoinBalanceAmount"), "1250");
    EXPECT_EQ(TextOf("DiamondBalanceAmount"), "0");
    Store().SetInt("TotalCoins", 900);
    Store().SetInt("TotalDiamonds", 12);
    RunFrames(1);
    EXPECT_EQ(TextOf("CoinBalanceAmount"), "900");
    EXPECT_EQ(TextOf("DiamondBalanceAmount"), "12");
}

TEST_F(MainMenuTest, SingleSceneMenuOperationsShowTheirPanelsAndKeepFirstTimeAtOne) {
    OpenMenu();
    SceneObject* root = ActiveScene().CreateObject("SingleMenu");
    auto* handler = root->AddComponent<game::MainMenuSceneHandler>();
    // The panels are wired by hand, with just the main one left visible, as the checks below
    // expect to start from.
    handler->MainMenu = ActiveScene().CreateObject("Main", &root->GetTransform());
    handler->VehicleSelection = ActiveScene().CreateObject("Vehicles", &root->GetTransform());
    handler->LevelSelection = ActiveScene().CreateObject("Levels", &root->GetTransform());
    handler->BlackOut = ActiveScene().CreateObject("BlackOut", &root->GetTransform());
    handler->VehicleSelection->SetActive(false);
    handler->LevelSelection->SetActive(false);
    handler->BlackOut->SetActive(false);
    RunFrames(1);
    handler->GarageButtonPressed();
    EXPECT_FALSE(handler->MainMenu->ActiveSelf());
    EXPECT_TRUE(handler->VehicleSelection->ActiveSelf());
    EXPECT_TRUE(handler->BlackOut->ActiveSelf());
    handler->BackToMMPressed();
    EXPECT_TRUE(handler->MainMenu->ActiveSelf());
    EXPECT_FALSE(handler->VehicleSelection->ActiveSelf());
    handler->StartButtonPressed();
    EXPECT_TRUE(handler->LevelSelection->ActiveSelf());
    // Called twice to show that "FirstTime" is set to 1 rather than counted up to 2.
    handler->StartGamePlay();
    handler->StartGamePlay();
    EXPECT_EQ(Store().GetInt("FirstTime", -1), 1);
    // A locked level is refused; an open one is the level played.
    handler->SelectLevel(3);
    // The tapped level is recorded even when refused; "SelectedLevel" and the scene to load change
    // just for an open level.
    EXPECT_EQ(Store().GetInt("SelectedState", -1), 3);
    EXPECT_FALSE(Store().HasKey("SelectedLevel"));
    EXPECT_NE(Store().GetString("KIROSceneToLoadName"), "GamePlay");
    // Unlocking four levels opens level 3, so the same call now goes through.
    Store().SetInt("UnlockedLevelsCount", 4);
    handler->SelectLevel(3);
    EXPECT_EQ(Store().GetInt("SelectedLevel", -1), 3);
    EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), "GamePlay");
}

// Trailing zeros and a bare decimal point are dropped, so 1.0 reads "1", while the sign is kept.
TEST(SliderValueTextTest, ShowsTheShortestGeneralForm) {
    EXPECT_EQ(game::SliderValueText::Format(0.5f), "0.5");
    EXPECT_EQ(game::SliderValueText::Format(1.0f), "1");
    EXPECT_EQ(game::SliderValueText::Format(-20.0f), "-20");
}

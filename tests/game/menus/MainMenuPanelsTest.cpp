#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/input/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/menus/MenuCameras.h"
#include "game/menus/MenuSettings.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

// The menu in one scene: panels shown and hidden by MainMenuSceneHandler, the camera handed between
// its glide and its orbit, and the settings on the settings dialogue.
class MainMenuPanelsTest : public testing_support::ShellFixture {
  protected:
    void SetUp() override {
        Open("MainMenuPanels");
        RunFrames(2);
    }
    bool Active(const std::string& name) {
        SceneObject* o = Rt().Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Long enough for any show or hide animation to end.
    void Settle() { RunSeconds(0.6f); }
    template <class T>
    T* OnCamera() {
        SceneObject* camera = Rt().Find("Main Camera");
        return camera ? camera->GetComponent<T>() : nullptr;
    }
};

TEST_F(MainMenuPanelsTest, ThePanelsFollowTheHandlerAndTheCameraOrbitsOnlyTheVehiclePanel) {
    auto* orbit = OnCamera<game::DragMouseOrbitDefault>();
    auto* glide = OnCamera<game::CamMovement>();
    ASSERT_TRUE(orbit && glide);
    EXPECT_TRUE(Active("StartPanel"));
    EXPECT_FALSE(Active("MainMenuPanel"));
    EXPECT_FALSE(orbit->Enabled());
    EXPECT_TRUE(glide->Enabled());

    Click("StartGameButton");
    Click("StartGameButton");  // still fading out: a second press changes nothing
    Settle();
    EXPECT_FALSE(Active("StartPanel"));
    EXPECT_TRUE(Active("MainMenuPanel"));
    EXPECT_EQ(Rt().Store().GetInt("FirstTime", -1), 1);

    // Each step: the button, the panels it leaves shown and hidden, whether the black-out falls and
    // whether the camera orbits.
    struct Step {
        const char* button;
        const char* shown;
        const char* hidden;
        bool overlay;
        bool orbits;
    };
    const Step steps[] = {
        {"GarageButton", "VehicleSelectionPanel", "MainMenuPanel", true, true},
        {"PickLevelButton", "LevelSelectionPanel", "VehicleSelectionPanel", false, true},
        {"LevelBackButton", "MainMenuPanel", "LevelSelectionPanel", true, false},
        {"PlayButton", "LevelSelectionPanel", "MainMenuPanel", true, false},
        {"ChangeTruckButton", "VehicleSelectionPanel", "LevelSelectionPanel", true, false},
        {"VehicleBackButton", "MainMenuPanel", "VehicleSelectionPanel", true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        Click(step.button);
        EXPECT_EQ(Active("BlackOut"), step.overlay);
        Settle();
        EXPECT_TRUE(Active(step.shown));
        EXPECT_FALSE(Active(step.hidden));
        EXPECT_FALSE(Active("BlackOut"));  // it fades to clear and goes
        EXPECT_EQ(orbit->Enabled(), step.orbits);
        EXPECT_EQ(glide->Enabled(), !step.orbits);
        if (step.orbits) {
            EXPECT_FLOAT_EQ(orbit->distance, game::MainMenuSceneHandler::kVehicleOrbitDistance);
        }
    }

    Click("CompanyProfileButton");
    EXPECT_TRUE(Active("CompanyProfile"));
    Click("CompanyProfileCloseButton");
    Settle();
    EXPECT_FALSE(Active("CompanyProfile"));
}

TEST_F(MainMenuPanelsTest, TheSettingsDialogueSwitchesSoundAndAppliesTheThreeQualities) {
    Click("StartGameButton");
    Settle();
    Click("SettingsButton");
    EXPECT_TRUE(Active("SettingsDialog"));
    EXPECT_TRUE(Active("SoundOnIcon"));
    EXPECT_FALSE(Active("SoundOffIcon"));

    ASSERT_TRUE(Rt().Find("SoundToggle")->GetComponent<Toggle>()->Click());
    RunFrames(1);  // the toggle's icons follow on the next frame
    EXPECT_EQ(Rt().Store().GetInt("SoundOFF", -1), 1);
    EXPECT_FLOAT_EQ(AudioListener::Volume(Rt()), 0.0f);
    EXPECT_TRUE(Active("SoundOffIcon"));
    EXPECT_FALSE(Active("SoundOnIcon"));

    // The button, the engine level it sets and the line it logs; its mark alone shows.
    struct Case {
        const char* button;
        int level;
        const char* line;
        int mark;
    };
    const Case cases[] = {{"QualityFANTASTICButton", 5, "quality setting is Fantastic", 2},
                          {"QualitySIMPLEButton", 0, "quality setting is Simple", 0},
                          {"QualityBEAUTIFULButton", 3, "quality setting is Beautiful", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        EXPECT_EQ(Rt().Platform().QualityLevel(), c.level);
        EXPECT_TRUE(Logged().Contains(c.line));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Active("QualityOptionMark" + std::to_string(k)), k == c.mark) << k;
    }
    EXPECT_FALSE(Rt().Store().HasKey("QualityLevel"));  // the three-button choice is not kept

    Click("ControlWheelButton");
    EXPECT_EQ(Rt().Store().GetInt("Controls", -1), 1);
    EXPECT_TRUE(Active("ControlMark1"));
    Click("SettingsCloseButton");
    Settle();
    EXPECT_FALSE(Active("SettingsDialog"));
}

TEST_F(MainMenuPanelsTest, OnlyAnOpenLevelTileStartsItsLevel) {
    Rt().Store().SetInt("UnlockedLevelsCount", 2);
    Open("MainMenuPanels");
    RunFrames(2);
    Click("StartGameButton");
    Click("PlayButton");
    Settle();
    auto* locked = Rt().Find("LevelTile2")->GetComponent<Button>();
    EXPECT_FALSE(locked->Click());
    EXPECT_FALSE(Rt().Store().HasKey("SelectedLevel"));
    Click("LevelTile1");
    EXPECT_EQ(Rt().Store().GetInt("SelectedLevel", -1), 1);
    EXPECT_EQ(Rt().Store().GetInt("SelectedState", -1), 1);
    EXPECT_EQ(Rt().Store().GetString("KIROSceneToLoadName"), "GamePlay");
}

// A raised button's face sinks while the finger is down on it and comes back up when it lifts.
TEST_F(MainMenuPanelsTest, AButtonsFaceSinksWhilePressed) {
    SceneObject* button = Rt().Find("StartGameButton");
    ASSERT_NE(button, nullptr);
    auto* face = button->GetTransform().Find("Face")->GetObject().GetComponent<RectTransform>();
    const float rest = RectTransform::ScreenRectOf(face->GetObject()).y;
    Input& input = Rt().Process<Input>();
    input.MoveMouse(RectTransform::ScreenRectOf(*button).Center());
    RunFrames(1);
    input.PressMouseButton(0);
    RunFrames(2);
    EXPECT_LT(RectTransform::ScreenRectOf(face->GetObject()).y, rest);
    input.ReleaseMouseButton(0);
    RunFrames(2);
    EXPECT_FLOAT_EQ(RectTransform::ScreenRectOf(face->GetObject()).y, rest);
}

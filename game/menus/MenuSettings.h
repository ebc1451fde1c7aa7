#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Dropdown;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class SoundController;

// Store keys of the menu settings.
inline constexpr const char* kSoundOffKey = "SoundOFF";
inline constexpr const char* kFirstTimeKey = "FirstTime";
inline constexpr const char* kSelectedStateKey = "SelectedState";
inline constexpr const char* kQualityLevelKey = "QualityLevel";
inline constexpr const char* kTotalCoinsKey = "TotalCoins";

// Sound on or off for everything heard: "SoundOFF" 1 mutes the engine's global listener volume.
bool SoundIsOff(engine::Runtime& runtime);
void SetSoundOff(engine::Runtime& runtime, bool off);

// The single-scene menu's panels, its settings dialogue and the control-mode options. Panels it is
// not given are skipped, so a menu that keeps only some of them (the settings dialogue beside
// separate level-selection and store scenes) uses the same operations.
class MainMenuSceneHandler : public engine::Behaviour {
  public:
    // How far the orbit camera stands from the showcased vehicle on the vehicle-selection panel.
    static constexpr float kVehicleOrbitDistance = 8.0f;

    // The control-mode options in mode order (0 buttons, 1 steering wheel, 2 tilt); the first child
    // of each is its selection mark.
    std::vector<engine::Ref<engine::SceneObject>> controls;
    engine::Ref<SoundController> sounds;
    engine::Ref<engine::SceneObject> CompanyProfile;
    engine::Ref<engine::SceneObject> MainMenu;
    engine::Ref<engine::SceneObject> VehicleSelection;
    engine::Ref<engine::SceneObject> LevelSelection;
    engine::Ref<engine::SceneObject> SettingsDialog;
    engine::Ref<engine::Image> Sound;
    // Where the menu has no icon pictures: a text that reads SoundOnText or SoundOffText instead.
    engine::Ref<engine::Text> SoundState;
    std::string SoundOnText = "ON", SoundOffText = "OFF";
    std::string SoundOn, SoundOff;
    engine::Ref<engine::SceneObject> BlackOut;
    int TotalCoins = 0;
    engine::Ref<engine::Text> TotalIncome_MM, TotalIncome_VS;
    engine::Ref<engine::SceneObject> Target_MM, Target_VS;
    engine::Ref<engine::SceneObject> MainCam;

    void Start() override;

    void StartButtonPressed();
    void GarageButtonPressed();
    void BackToMMPressed();
    void CompanyProfileButtonPressed();
    void PlayBtnPressed();
    void BackToMainMenu();
    void SettingsBtnPressed();
    void closeSettings();
    void UI_Controls();
    void SteeringControls();
    void AccelerometerControls();
    void SoundSettings();
    void StartGamePlay();
    void LevelSelectionPressed();
    void BackToVehicleSelection();
    void BackToStartingScreen();
    // "SelectedState" <- i; an unlocked level is also stored as "SelectedLevel" and played, a locked
    // one is refused with a warning.
    void SelectLevel(int i);
    void WatchVideoAd();
    void GameControls();

  private:
    void Click();
    void Overlay();
    void Show(engine::Ref<engine::SceneObject>& panel, bool on);
    // The orbit camera on (at kVehicleOrbitDistance) and the glide off, or the other way round.
    void CameraOrbits(bool orbit);
    void ChooseControls(int mode);
    void ShowSoundIcon(bool off);
};

// The three-button quality setting and the sound buttons of a settings screen.
class SettingController : public engine::Behaviour {
  public:
    engine::Ref<engine::Toggle> soundOn, SoundOff;
    engine::Ref<engine::SceneObject> BlackOut;
    engine::Ref<engine::SceneObject> SettingScreen;
    // The snow shown on the better qualities (one for the vehicle camera, one on foot); may be empty.
    std::vector<engine::Ref<engine::SceneObject>> SnowEffects;
    int CurrentQuality = 0;

    void Start() override;
    void SoundOnBtn();
    void SoundOffBtn();
    // 0 Simple, 1 Beautiful, 2 Fantastic; anything else does nothing. Not stored.
    void SetQualitySettings(int num);
    void Close();
    // The engine quality level a choice stands for; -1 for no choice.
    static int EngineLevelFor(int num);
};

// The drop-down quality setting, stored under "QualityLevel" (1 when absent).
class QualitySettingsDropDown : public engine::Behaviour {
  public:
    static constexpr int kDefaultLevel = 1;
    engine::Ref<engine::Dropdown> Quality;

    void Start() override;
    void SetInitialValue();
    void SetValue();
    void ResetToDefault();
};

// Shows one object while its toggle is on and another while it is off.
class TogleHandler : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> OnOn, OnOff;
    engine::Ref<engine::Toggle> Tog;

    void Start() override;
    void Update() override;
};

// A slider's value as text ("Volume 0.5%") whenever the text is shown.
class SliderValueText : public engine::Behaviour {
  public:
    std::string Prefix, Postfix;
    engine::Ref<engine::Text> T;
    engine::Ref<engine::Slider> SliderValue;

    void OnEnable() override;
    // Shows the slider's value now (a screen that follows the slider calls it on every change).
    void Refresh();
    // The shortest general form: 0.5 -> "0.5", 1 -> "1".
    static std::string Format(float value);
};

// Fires the game-started ad once the ad facade has started, checking once a second until then.
class MainMenuHandler : public engine::Behaviour {
  public:
    void Start() override;
    void TestIconAdShow();
    void LoadScene(const std::string& name);
    void LoadAdsTestSceneWithLoadingScreen();
};

}  // namespace game

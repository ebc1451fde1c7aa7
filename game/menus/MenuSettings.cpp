/*
 * Runs the menu's panels, control-mode choice, sound switch and quality settings. Panel handlers
 * go through Show, which skips a panel that was not assigned. The sound, control-mode and
 * drop-down quality choices are written to the key-value store and applied to the engine in the
 * same call. Start methods read those stored values back, so volume, selection marks and drop-down
 * agree with them when the menu opens. The three-button quality choice differs: it reaches the
 * platform but is not stored.
 */
#include "game/menus/MenuSettings.h"

#include <cstdio>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/menus/MenuCameras.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/LevelProgress.h"
#include "game/ui/animation/UIViewAnimationEvents.h"
#include "game/ui/sound/SoundController.h"
#include "game/vehicles/ControlModes.h"

namespace game {

bool SoundIsOff(engine::Runtime& runtime) { return runtime.Store().GetInt(kSoundOffKey, 0) != 0; }

// The flag and the volume change together because MainMenuSceneHandler::Start sets the volume from
// the flag; a volume changed alone would be overridden there.
void SetSoundOff(engine::Runtime& runtime, bool off) {
    runtime.Store().SetInt(kSoundOffKey, off ? 1 : 0);
    engine::AudioListener::SetVolume(runtime, off ? 0.0f : 1.0f);
}

// --- MainMenuSceneHandler ---

void MainMenuSceneHandler::Start() {
    engine::Runtime& runtime = GetRuntime();
    TotalCoins = runtime.Store().GetInt(kTotalCoinsKey, 0);
    for (auto* text : {TotalIncome_MM.Get(), TotalIncome_VS.Get()})
        if (text) text->SetText(std::to_string(TotalCoins));
    const bool off = SoundIsOff(runtime);
    engine::AudioListener::SetVolume(runtime, off ? 0.0f : 1.0f);
    ShowSoundIcon(off);
    // The marks show the stored mode, so the level must drive by it too: the package's settings
    // only live for the run, and a relaunched game would otherwise mark one mode and show another.
    const int mode = StoredControlMode(runtime.Store());
    // A stored number with no settings behind it is not applied.
    if (SettingsForControlMode(mode)) ApplyControlMode(runtime, mode);
    GameControls();
    // The menu opens on its main panel, so the orbit stays off until GarageButtonPressed turns it
    // on through CameraOrbits.
    if (MainCam)
        if (auto* orbit = MainCam->GetComponent<DragMouseOrbitDefault>()) orbit->SetEnabled(false);
}

// Both behaviours move the same camera object, so enabling one disables the other; with both
// running they would fight over its pose. Either may be absent and the other is still switched.
void MainMenuSceneHandler::CameraOrbits(bool orbit) {
    if (!MainCam) return;
    if (auto* drag = MainCam->GetComponent<DragMouseOrbitDefault>()) {
        // The distance is set again at every switch-on, so each visit starts 8 away whatever
        // distance the last one ended with.
        if (orbit) drag->distance = kVehicleOrbitDistance;
        drag->SetEnabled(orbit);
    }
    if (auto* glide = MainCam->GetComponent<CamMovement>()) glide->SetEnabled(!orbit);
}

void MainMenuSceneHandler::Click() {
    if (sounds) sounds->ButtonClick();
}

void MainMenuSceneHandler::Overlay() { Show(BlackOut, true); }

void MainMenuSceneHandler::Show(engine::Ref<engine::SceneObject>& panel, bool on) {
    if (!panel) return;
    // A panel with a hide animation plays it on its way out.
    if (on)
        panel->SetActive(true);
    else
        HideView(*panel);
}

void MainMenuSceneHandler::ShowSoundIcon(bool off) {
    if (SoundState) SoundState->SetText(off ? SoundOffText : SoundOnText);
    if (!Sound) return;
    const std::string& sprite = off ? SoundOff : SoundOn;
    // Without a sprite name the icon keeps the picture it already has.
    if (!sprite.empty()) Sound->SetSprite(sprite);
}

void MainMenuSceneHandler::StartButtonPressed() {
    Show(MainMenu, false);
    Show(LevelSelection, true);
    Overlay();
    AdInitializer::ShowStartButtonPressAdd();
}

void MainMenuSceneHandler::GarageButtonPressed() {
    Show(MainMenu, false);
    Show(VehicleSelection, true);
    Overlay();
    CameraOrbits(true);
}

void MainMenuSceneHandler::BackToMMPressed() {
    Show(MainMenu, true);
    Show(VehicleSelection, false);
    Show(LevelSelection, false);
    Overlay();
    CameraOrbits(false);
}

void MainMenuSceneHandler::CompanyProfileButtonPressed() { Show(CompanyProfile, true); }

// Shows the vehicle panel but, unlike GarageButtonPressed, leaves the cameras as they are.
void MainMenuSceneHandler::PlayBtnPressed() {
    Click();
    Show(MainMenu, false);
    Show(VehicleSelection, true);
    Overlay();
    AdInitializer::ShowStartButtonPressAdd();
}

void MainMenuSceneHandler::BackToMainMenu() {
    Click();
    Show(MainMenu, true);
    Show(LevelSelection, false);
    Show(VehicleSelection, false);
    Overlay();
}

void MainMenuSceneHandler::SettingsBtnPressed() {
    Click();
    Overlay();
    Show(SettingsDialog, true);
}

void MainMenuSceneHandler::closeSettings() {
    Click();
    Show(SettingsDialog, false);
}

void MainMenuSceneHandler::UI_Controls() { ChooseControls(static_cast<int>(ControlMode::Buttons)); }
void MainMenuSceneHandler::SteeringControls() { ChooseControls(static_cast<int>(ControlMode::SteeringWheel)); }
void MainMenuSceneHandler::AccelerometerControls() { ChooseControls(static_cast<int>(ControlMode::Tilt)); }

// The store is written before GameControls because that method reads the mode back from it; the
// other way round the marks would show the previous choice. Choosing tilt stores 2, so the mark of
// controls[2] comes on and those of 0 and 1 go off.
void MainMenuSceneHandler::ChooseControls(int mode) {
    Click();
    engine::Runtime& runtime = GetRuntime();
    ApplyControlMode(runtime, mode);
    runtime.Store().SetInt(kControlsKey, mode);
    GameControls();
}

void MainMenuSceneHandler::GameControls() {
    const int stored = StoredControlMode(GetRuntime().Store());
    for (size_t k = 0; k < controls.size(); ++k) {
        // An option without children has no mark, and GetChild(0) is reached just when a first
        // child exists.
        if (!controls[k] || controls[k]->GetTransform().ChildCount() == 0) continue;
        controls[k]->GetTransform().GetChild(0)->GetObject().SetActive(static_cast<int>(k) == stored);
    }
}

void MainMenuSceneHandler::SoundSettings() {
    Click();
    // Flips the stored flag: from 0, off becomes true, 1 is stored and the volume drops to 0; the
    // next press reverses it.
    const bool off = !SoundIsOff(GetRuntime());
    SetSoundOff(GetRuntime(), off);
    ShowSoundIcon(off);
}

void MainMenuSceneHandler::StartGamePlay() {
    Click();
    Show(MainMenu, true);
    Overlay();
    engine::KeyValueStore& store = GetRuntime().Store();
    // Written just when the key is absent, so a value already stored survives later presses.
    if (!store.HasKey(kFirstTimeKey)) store.SetInt(kFirstTimeKey, 1);
}

void MainMenuSceneHandler::LevelSelectionPressed() {
    Click();
    Show(MainMenu, false);
    Show(LevelSelection, true);
}

void MainMenuSceneHandler::BackToVehicleSelection() {
    Click();
    Overlay();
    Show(VehicleSelection, true);
}

void MainMenuSceneHandler::BackToStartingScreen() {
    Click();
    Show(MainMenu, false);
    Overlay();
}

void MainMenuSceneHandler::SelectLevel(int i) {
    engine::KeyValueStore& store = GetRuntime().Store();
    store.SetInt(kSelectedStateKey, i);
    // The level scene plays "SelectedLevel": without it the level played would be the last one
    // chosen elsewhere, not this one. A locked level is not played at all.
    if (i < 0 || i >= LevelProgress::UnlockedLevelsCount(store)) {
        // Levels count from 0 here and from 1 in the message: with 3 unlocked, i = 2 passes while
        // i = 3 is refused as level 4.
        GetLog().Warning("Level " + std::to_string(i + 1) + " is locked; not starting it");
        return;
    }
    store.SetInt(LevelProgress::kSelectedLevelKey, i);
    KIROApplication::LoadLevel(GetRuntime(), "GamePlay");
}

void MainMenuSceneHandler::WatchVideoAd() { AdInitializer::ShowUnityAdIncentivizedGetCoins(); }

// --- SettingController ---

int SettingController::EngineLevelFor(int num) {
    // The choices map onto a wider engine scale, so choice 2 becomes level 5. CurrentQuality holds
    // the engine level, not the choice.
    switch (num) {
        case 0: return 0;
        case 1: return 3;
        case 2: return 5;
        default: return -1;
    }
}

void SettingController::Start() { CurrentQuality = GetRuntime().Platform().QualityLevel(); }

void SettingController::SoundOnBtn() { SetSoundOff(GetRuntime(), false); }
void SettingController::SoundOffBtn() { SetSoundOff(GetRuntime(), true); }

void SettingController::SetQualitySettings(int num) {
    static const char* const kNames[] = {"Simple", "Beautiful", "Fantastic"};
    const int level = EngineLevelFor(num);
    // This also guards kNames[num] below: just 0, 1 and 2 give a level of 0 or more, so the index
    // stays inside the three names.
    if (level < 0) return;
    GetRuntime().Platform().SetQualityLevel(level);
    CurrentQuality = level;
    GetLog().Info(std::string("quality setting is ") + kNames[num]);
    if (BlackOut) BlackOut->SetActive(true);
    // Snow follows the choice, not the engine level: off for 0, on for 1 and 2.
    for (auto& snow : SnowEffects)
        if (snow) snow->SetActive(num != 0);
}

void SettingController::Close() {
    if (SettingScreen) SettingScreen->SetActive(false);
    // Time returns to normal speed whatever the scale was before, even if no screen is assigned.
    GetRuntime().Clock().SetTimeScale(1.0f);
}

// --- QualitySettingsDropDown ---

void QualitySettingsDropDown::Start() {
    if (!Quality) Quality = GetObject().GetComponent<engine::Dropdown>();
    SetInitialValue();
}

void QualitySettingsDropDown::SetInitialValue() {
    engine::KeyValueStore& store = GetRuntime().Store();
    if (!store.HasKey(kQualityLevelKey)) store.SetInt(kQualityLevelKey, kDefaultLevel);
    int level = store.GetInt(kQualityLevelKey, kDefaultLevel);
    // A count of 0 means there is no drop-down or it has no options; then just negative levels are
    // rejected. With 3 options, a stored 5 falls back to 1.
    const int count = Quality ? static_cast<int>(Quality->Options().size()) : 0;
    if (level < 0 || (count > 0 && level >= count)) {
        // A value from another build or edited by hand: the default serves rather than no option.
        GetLog().Warning("Stored QualityLevel " + std::to_string(level) + " is not an option; using " +
                         std::to_string(kDefaultLevel));
        level = kDefaultLevel;
    }
    // The value is set silently because SetValue, called next, does the storing and applying
    // itself.
    if (Quality) Quality->SetValueWithoutNotify(level);
    SetValue();
}

void QualitySettingsDropDown::SetValue() {
    if (!Quality) return;
    // The level is read from the drop-down, so callers must set the control first, as
    // SetInitialValue and ResetToDefault do.
    const int level = Quality->Value();
    GetRuntime().Store().SetInt(kQualityLevelKey, level);
    GetRuntime().Platform().SetQualityLevel(level);
}

void QualitySettingsDropDown::ResetToDefault() {
    if (Quality) Quality->SetValueWithoutNotify(kDefaultLevel);
    SetValue();
}

// --- TogleHandler ---

void TogleHandler::Start() {
    if (!Tog) Tog = GetObject().GetComponent<engine::Toggle>();
}

// The toggle is polled each frame, so a change made from code shows as well as a click.
void TogleHandler::Update() {
    if (!Tog) return;
    if (OnOn) OnOn->SetActive(Tog->IsOn());
    if (OnOff) OnOff->SetActive(!Tog->IsOn());
}

// --- SliderValueText ---

std::string SliderValueText::Format(float value) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros: 0.25 gives "0.25" and 1000000
    // gives "1e+06". Any float fits the 32 characters in this form.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

void SliderValueText::OnEnable() { Refresh(); }

void SliderValueText::Refresh() {
    // The lookup is repeated at each refresh until a text is found.
    if (!T) T = GetObject().GetComponent<engine::Text>();
    if (T && SliderValue) T->SetText(Prefix + Format(SliderValue->Value()) + Postfix);
}

// --- MainMenuHandler ---

void MainMenuHandler::Start() { TestIconAdShow(); }

// Each failed check schedules one more a second later, and the chain ends once the ad is
// requested. A null facade counts as not started yet.
void MainMenuHandler::TestIconAdShow() {
    AdFacadeState* facade = AdInitializer::Facade();
    if (facade && facade->initialized) {
        AdInitializer::ShowGameStartedAdd();
        return;
    }
    Invoke("TestIconAdShow", [this] { TestIconAdShow(); }, 1.0f);
}

void MainMenuHandler::LoadScene(const std::string& name) { KIROApplication::LoadLevel(GetRuntime(), name); }

void MainMenuHandler::LoadAdsTestSceneWithLoadingScreen() { KIROApplication::LoadLevel(GetRuntime(), "AdsTestScene"); }

}  // namespace game

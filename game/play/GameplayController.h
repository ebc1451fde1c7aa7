#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/play/LevelInfo.h"

namespace engine {
class Text;
}

namespace game {

class GameplayScreensHandler;
class Timer;

// Runs one level of the level scene: shows the chosen level and vehicle, puts the vehicle on the
// start point, shows the objective, starts the countdown, counts the chances and pays the rewards
// on completion. The screens that follow belong to GameplayScreensHandler.
class GameplayController : public engine::Behaviour {
  public:
    static constexpr float kObjectiveDelay = 1.0f;
    static constexpr float kColDetectedDelay = 1.5f;
    // Above this speed (km/h) the engine start button hides.
    static constexpr float kEngineButtonSpeed = 5.0f;
    // Damage bands of the bonus: below the first pays coins1, below the second coins2, else coins3.
    static constexpr float kDamageBand1 = 20.0f;
    static constexpr float kDamageBand2 = 40.0f;

    int selectedVehicle = 0;
    int SelectedLevel = 0;
    engine::Ref<engine::SceneObject> currentVehicle;
    // Every selectable vehicle, in the garage's numbering.
    std::vector<engine::Ref<engine::SceneObject>> Vehicles;
    // Every level, in level-index order.
    std::vector<LevelInfo> Levels;
    // At least 3.
    std::vector<engine::Ref<engine::SceneObject>> LevelCompleteStars;
    engine::Ref<engine::SceneObject> EngineStartButton;
    // The parking progress picture (a filled Image); its parent is the parking indicator.
    engine::Ref<engine::SceneObject> Parking;
    engine::Ref<engine::SceneObject> MainCam;
    engine::Ref<engine::SceneObject> missionSelection;
    engine::Ref<engine::SceneObject> vehicleSelection;
    engine::Ref<Timer> timer;
    engine::Ref<engine::Text> CashReward;
    int Chances = 0;
    engine::Ref<engine::Text> ChancesText;
    engine::Ref<engine::SceneObject> AngryEmoji;
    engine::Ref<engine::SceneObject> SmilingEmoji;
    int coins1 = 0;
    int coins2 = 0;
    int coins3 = 0;
    engine::Ref<engine::Text> coinsTextOnLevelComplete;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::SceneObject> ForceFieldBtn_ON;
    engine::Ref<engine::SceneObject> ForceFieldBtn_OFF;
    engine::Ref<GameplayScreensHandler> gpScreensHandler;

    // Creation: picks the level and vehicle (an index out of range plays 0, with a warning).
    void Awake() override;
    // First frame: objective in a second, countdown, chances.
    void Start() override;
    void Update() override;

    void DisplayObjective();
    void Ok_Objective();
    void ColDetection();
    void ColDetected();
    // Pays the rewards and hands over to the complete screen; nothing once the level has ended.
    void LevelComplete();
    void CoinsCollection();
    void TimesUp();
    void LevelFailed();
    void GameFailed();
    void ForceFieldOn();
    void ForceFieldOff();
    void VehicleSelectionPressed();
    void BackFromVehicleSelection();
    void ResetCarPosition();
    void ResetCarToOriginalPosition();
    void NextButtonPressed();
    void PauseButtonPressed();
    void ResumeButtonPressed();
    void RestartButtonPressed();
    void HomeButtonPressed();

    // The damage bonus for a damage score.
    static int BonusForDamage(float damage, int bonus1, int bonus2, int bonus3);
    // The level has ended (completed, failed or on its gift card).
    bool LevelEnded() const;
    // The objective panel shows (the level stands all but still until it is confirmed).
    bool ObjectiveShown() const { return missionSelection && missionSelection->ActiveInHierarchy(); }
    const LevelInfo* CurrentLevel() const;

  private:
    void PlaceOnStart(bool resetRotationOnly);
    void SetForceField(bool on);
};

}  // namespace game

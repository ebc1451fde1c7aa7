#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
}

namespace game {

class GameplayScreensHandler;

// Where a level stands, read from the screen that shows (never stored twice).
enum class LevelPhase { Playing, Paused, GiftCard, Completed, Failed };

struct GameplayScreensState {
    engine::Ref<GameplayScreensHandler> Instance;
};

// The screens that interrupt a level: pause, complete (after an optional gift card) and fail. The one
// place where the level's end becomes a screen, a time scale, an unlock and an ad. A level ends once:
// after completion or failure no other end, pause or resume takes effect.
class GameplayScreensHandler : public engine::Behaviour {
  public:
    static constexpr const char* kPauseScreenName = "PauseScreen";
    static constexpr const char* kCompleteScreenName = "GameCompleteScreen";
    static constexpr const char* kFailScreenName = "GameFailScreen";
    static constexpr const char* kLevelSceneName = "Gameplay";
    static constexpr const char* kMainMenuSceneName = "MainMenu";

    // Unset ones are found by name on the first frame.
    engine::Ref<engine::SceneObject> PauseScreen;
    engine::Ref<engine::SceneObject> GCScreen;
    engine::Ref<engine::SceneObject> GFScreen;
    engine::Ref<engine::SceneObject> RandomCardScreen;
    bool GiveCardOnLevelComplete = false;

    // The handler of the current runtime's level scene, set on its first frame; nullptr before.
    static GameplayScreensHandler* Instance();
    static GameplayScreensState& State(engine::Runtime& runtime);

    void Start() override;
    void OnDestroy() override;

    // Completion: the clock stops, then the gift card or the complete screen. Once per level.
    static void LevelDidCompleted();
    // The unlock of the next level, the complete screen and its ad; once.
    static void ShowLevelCompleteScreen();
    // Failure: the fail screen over the level running on at a hundredth. Once per level, and not
    // after completion.
    static void LevelDidFailed();

    void PauseButtonPressed();
    void ResumeButtonPressed();
    void RestartButtonPressed();
    void HomeButtonPressed();
    void NextLevelButtonPressed();
    void LevelDidCompletedNonStatic();
    void LevelDidFailedNonStatic();
    void GiftDidGivenNonStatic();

    LevelPhase Phase() const;
    // The time scale of the phase that shows: the complete screen's stop, the pause or fail screen's
    // hundredth, the objective panel's near-stop, else play.
    float PhaseTimeScale() const;
    // Completed, failed, or waiting on the gift card.
    bool LevelEnded() const;

  private:
    void ShowLevelCompleteScreenNow();
    void LevelDidFailedNow();
    void LevelDidCompletedNow();

    // The time scale the pause interrupted, given back on resume.
    float resumeScale_ = 1.0f;
};

}  // namespace game

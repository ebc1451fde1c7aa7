/*
 * Turns a level's completion, failure, pause and navigation into screens, clock changes, stored
 * progress and ads. The static entry points look up the handler that Start registered in the
 * runtime's state and forward to its private methods, which guard against running twice. The
 * active screens are themselves the state: Phase reads them, so showing an end screen is what
 * blocks later ends, pauses and resumes. Start also registers a callback through which
 * LevelPhaseScale can ask for the time scale of the current phase.
 */
#include "game/play/GameplayScreensHandler.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/shell/KIROApplication.h"
#include "game/play/GameplayController.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/LevelPhaseScale.h"
#include "game/shell/TimeScales.h"

namespace game {

namespace {

// An unset screen counts as not shown, so its phase can't occur. ActiveSelf reads the screen's own
// flag, not that of its parents.
bool Shown(const engine::Ref<engine::SceneObject>& screen) {
    return screen && screen->ActiveSelf();
}

void Show(const engine::Ref<engine::SceneObject>& screen, bool shown) {
    if (screen) screen->SetActive(shown);
}

// Returns nullptr after the warning, so callers must test the result; without a current runtime
// there is no log either.
GameplayScreensHandler* CurrentOrWarn(const char* what) {
    GameplayScreensHandler* handler = GameplayScreensHandler::Instance();
    if (!handler)
        if (engine::Runtime* rt = engine::Runtime::Current())
            rt->GetLog().Warning(std::string(what) + " before the level's screens handler started; ignored");
    return handler;
}

}  // namespace

GameplayScreensState& GameplayScreensHandler::State(engine::Runtime& runtime) {
    return runtime.Process<GameplayScreensState>();
}

// Null both when no runtime is current and when no handler is registered.
GameplayScreensHandler* GameplayScreensHandler::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? State(*rt).Instance.Get() : nullptr;
}

void GameplayScreensHandler::Start() {
    State(GetRuntime()).Instance = this;
    // The callback holds a Ref and tests it, so a call after the handler is gone falls back to
    // play speed.
    engine::Ref<GameplayScreensHandler> self = this;
    GetRuntime().Process<LevelPhaseScale>().current = [self] {
        return self ? self->PhaseTimeScale() : kPlayTimeScale;
    };
    engine::Scene& scene = GetScene();
    auto find = [&scene](engine::Ref<engine::SceneObject>& screen, const char* name) {
        if (!screen) screen = scene.Find(name);
    };
    // RandomCardScreen is not searched for; left unset, completion goes straight to the complete
    // screen.
    find(PauseScreen, kPauseScreenName);
    find(GCScreen, kCompleteScreenName);
    find(GFScreen, kFailScreenName);
    // A screen left active in the scene would make Phase report a pause or an ended level from the
    // start.
    Show(PauseScreen, false);
    Show(GCScreen, false);
    Show(GFScreen, false);
}

void GameplayScreensHandler::OnDestroy() {
    // A newer handler may have registered before this one is destroyed; its callback must then
    // stay.
    if (State(GetRuntime()).Instance.Get() == this) GetRuntime().Process<LevelPhaseScale>().current = nullptr;
}

float GameplayScreensHandler::PhaseTimeScale() const {
    switch (Phase()) {
        case LevelPhase::Completed:
        case LevelPhase::GiftCard:
            return kCompletedTimeScale;
        case LevelPhase::Failed:
        case LevelPhase::Paused:
            return kDialogueTimeScale;
        case LevelPhase::Playing:
            break;
    }
    // Reached only in the Playing phase. The objective panel is not a phase of its own, so the
    // controller is asked for it.
    const auto* controller = GetScene().FindObjectOfType<GameplayController>(true);
    return controller && controller->ObjectiveShown() ? kObjectiveTimeScale : kPlayTimeScale;
}

// The order settles overlaps: an end screen wins over the pause screen, and the complete screen
// wins over the gift card.
LevelPhase GameplayScreensHandler::Phase() const {
    if (Shown(GCScreen)) return LevelPhase::Completed;
    if (Shown(RandomCardScreen)) return LevelPhase::GiftCard;
    if (Shown(GFScreen)) return LevelPhase::Failed;
    if (Shown(PauseScreen)) return LevelPhase::Paused;
    return LevelPhase::Playing;
}

// The gift card counts as an end, so a late failure can't replace a completion that waits on it.
bool GameplayScreensHandler::LevelEnded() const {
    LevelPhase phase = Phase();
    return phase == LevelPhase::Completed || phase == LevelPhase::GiftCard || phase == LevelPhase::Failed;
}

void GameplayScreensHandler::LevelDidCompleted() {
    if (GameplayScreensHandler* handler = CurrentOrWarn("Level completion")) handler->LevelDidCompletedNow();
}

void GameplayScreensHandler::LevelDidCompletedNow() {
    if (LevelEnded()) return;
    Clock().SetTimeScale(kCompletedTimeScale);
    Show(PauseScreen, false);
    if (GiveCardOnLevelComplete) {
        if (RandomCardScreen) {
            Show(RandomCardScreen, true);
            // The unlock and the ad wait here until GiftDidGivenNonStatic moves on to the complete
            // screen.
            return;
        }
        GetLog().Warning("GiveCardOnLevelComplete is set but there is no gift card screen; showing the "
                         "complete screen");
    }
    ShowLevelCompleteScreenNow();
}

void GameplayScreensHandler::ShowLevelCompleteScreen() {
    if (GameplayScreensHandler* handler = CurrentOrWarn("The complete screen")) handler->ShowLevelCompleteScreenNow();
}

void GameplayScreensHandler::ShowLevelCompleteScreenNow() {
    // Tests only the complete screen. LevelEnded is already true while the gift card shows and
    // would block the way from there.
    if (Shown(GCScreen)) return;
    engine::KeyValueStore& store = Store();
    // Level selection shows the first level open before anything is stored.
    const int unlocked = store.GetInt("UnlockedLevelsCount", 1);
    const int selected = store.GetInt("SelectedLevel", 0);
    const int total = store.GetInt("TotalLevels", KIROGameplaySettings::Instance(GetRuntime()).TotalLevels);
    // The count is one-based and the index zero-based. With 3 unlocked of 10, finishing index 2
    // unlocks a fourth; replaying index 0 changes nothing, and finishing index 9 adds none beyond
    // the total.
    if (unlocked == selected + 1 && selected + 1 < total) store.SetInt("UnlockedLevelsCount", unlocked + 1);
    Show(RandomCardScreen, false);
    Show(PauseScreen, false);
    Show(GCScreen, true);
    AdInitializer::ShowGameCompleteScreenAdd();
}

void GameplayScreensHandler::LevelDidFailed() {
    if (GameplayScreensHandler* handler = CurrentOrWarn("Level failure")) handler->LevelDidFailedNow();
}

void GameplayScreensHandler::LevelDidFailedNow() {
    // Keeps a failure from covering a completion, and a repeated failure from asking for another
    // ad.
    if (LevelEnded()) return;
    Show(PauseScreen, false);
    Show(GFScreen, true);
    Clock().SetTimeScale(kDialogueTimeScale);
    AdInitializer::ShowGameFaillScreenAdd();
}

void GameplayScreensHandler::PauseButtonPressed() {
    // A second press would otherwise save the pause's own scale as the one to return to.
    if (LevelEnded() || Shown(PauseScreen)) return;
    // Must be read before the next line changes it. Resume compares it exactly with the
    // objective's scale to tell a pause over the panel from one in play.
    resumeScale_ = Clock().TimeScale();
    Clock().SetTimeScale(kDialogueTimeScale);
    Show(PauseScreen, true);
    AdInitializer::ShowGamePausedAdd();
}

void GameplayScreensHandler::ResumeButtonPressed() {
    // Without a pause on show, a stray resume would set the clock to play speed, even under the
    // objective panel.
    if (LevelEnded() || !Shown(PauseScreen)) return;
    // Normally play; under a pause taken over the objective panel, the panel's near-stop again.
    Clock().SetTimeScale(resumeScale_ == kObjectiveTimeScale ? kObjectiveTimeScale : kPlayTimeScale);
    Show(PauseScreen, false);
}

void GameplayScreensHandler::RestartButtonPressed() {
    // The button can be pressed from a screen that slowed or stopped the clock, and that scale
    // must not carry into the reloaded level.
    Clock().SetTimeScale(kPlayTimeScale);
    KIROApplication::LoadLevel(GetRuntime(), kLevelSceneName);
}

void GameplayScreensHandler::HomeButtonPressed() {
    Clock().SetTimeScale(kPlayTimeScale);
    KIROApplication::LoadLevel(GetRuntime(), kMainMenuSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void GameplayScreensHandler::NextLevelButtonPressed() {
    engine::KeyValueStore& store = Store();
    const int selected = store.GetInt("SelectedLevel", 0);
    const int total = store.GetInt("TotalLevels", KIROGameplaySettings::Instance(GetRuntime()).TotalLevels);
    // With 10 levels, index 8 moves on to 9, while 9 stays and the last level is played again.
    if (selected < total - 1) store.SetInt("SelectedLevel", selected + 1);
    RestartButtonPressed();
}

// Goes through the static path, so it acts on the registered handler, which need not be this
// object.
void GameplayScreensHandler::LevelDidCompletedNonStatic() {
    LevelDidCompleted();
}

void GameplayScreensHandler::LevelDidFailedNonStatic() {
    LevelDidFailed();
}

// Calls the complete screen directly, because LevelDidCompletedNow would return at once while the
// gift card counts as an end.
void GameplayScreensHandler::GiftDidGivenNonStatic() {
    GetLog().Info("Gift Did Given Non Static");
    Show(RandomCardScreen, false);
    ShowLevelCompleteScreenNow();
}

}  // namespace game

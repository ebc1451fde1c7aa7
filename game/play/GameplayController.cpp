/*
 * Picks the stored level and vehicle, runs the level's rules and pays out at its end. Awake
 * activates the chosen objects and places the vehicle, then Start schedules the objective, starts
 * the countdown and clears the damage score. Collisions and the timer end the level through static
 * calls into GameplayScreensHandler, which turns the end into a screen. The controller keeps no
 * end flag: LevelEnded asks the handler, so rewards are paid before the handler is told of the
 * completion.
 */
#include "game/play/GameplayController.h"

#include <string>

#include "engine/core/GameClock.h"
#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/DamageManager.h"
#include "game/play/ForceField.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/play/Timer.h"
#include "game/shell/CoinBalance.h"
#include "game/shell/TimeScales.h"
#include "packages/vehicle/CarController.h"

namespace game {

namespace {

// Names of the delayed calls handed to Invoke, not store keys.
constexpr const char* kObjectiveKey = "DisplayObjective";
constexpr const char* kColDetectedKey = "LevelComplete";

// An index into a list of `count`, or 0 with a warning when the stored one does not fit.
int CheckedIndex(engine::Log& log, const char* key, int index, size_t count) {
    // With a count of 5, indices 0 to 4 pass, while -1 and 5 fall back to 0.
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    // An empty list also gives 0, but silently, so a result of 0 does not prove that an element
    // exists; callers check for an empty list before indexing.
    if (count > 0)
        log.Warning("\"" + std::string(key) + "\" is " + std::to_string(index) + " but the level scene has " +
                    std::to_string(count) + "; playing 0");
    return 0;
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// The limits belong to the band above: 19.9 pays bonus1, 20 pays bonus2 and 40 pays bonus3.
int GameplayController::BonusForDamage(float damage, int bonus1, int bonus2, int bonus3) {
    if (damage < kDamageBand1) return bonus1;
    if (damage < kDamageBand2) return bonus2;
    return bonus3;
}

void GameplayController::Awake() {
    // This reference lets LevelEnded work before the handler's own Start has registered its static
    // Instance.
    gpScreensHandler = GetScene().FindObjectOfType<GameplayScreensHandler>(true);
    engine::KeyValueStore& store = Store();
    selectedVehicle = CheckedIndex(GetLog(), "SelectedVehicleNum", store.GetInt("SelectedVehicleNum", 0),
                                   Vehicles.size());
    SelectedLevel = CheckedIndex(GetLog(), "SelectedLevel", store.GetInt("SelectedLevel", 0), Levels.size());
    // Runs over the whole list, so level roots left active in the scene are switched off as well
    // as the chosen one switched on.
    for (size_t i = 0; i < Levels.size(); ++i) SetActive(Levels[i].LevelItem, static_cast<int>(i) == SelectedLevel);
    for (size_t i = 0; i < Vehicles.size(); ++i) SetActive(Vehicles[i], static_cast<int>(i) == selectedVehicle);
    if (!Vehicles.empty()) currentVehicle = Vehicles[static_cast<size_t>(selectedVehicle)];
    // Needs both SelectedLevel and currentVehicle, so it comes after the selection above.
    PlaceOnStart(false);
}

// Points into Levels, so the result holds only while that vector is not changed. It is nullptr for
// an empty list, which callers must check.
const LevelInfo* GameplayController::CurrentLevel() const {
    if (SelectedLevel < 0 || static_cast<size_t>(SelectedLevel) >= Levels.size()) return nullptr;
    return &Levels[static_cast<size_t>(SelectedLevel)];
}

// Without a handler the level counts as still running.
bool GameplayController::LevelEnded() const {
    return gpScreensHandler && gpScreensHandler->LevelEnded();
}

void GameplayController::PlaceOnStart(bool resetRotationOnly) {
    const LevelInfo* level = CurrentLevel();
    if (!currentVehicle) return;
    engine::Transform& t = currentVehicle->GetTransform();
    if (resetRotationOnly) {
        // Keeps the place but lifts the vehicle 3 units and drops all its rotation, so a car on
        // its roof at height 1 comes back level at height 4.
        t.SetPositionAndRotation(t.Position() + engine::Vector3(0.0f, 3.0f, 0.0f), engine::Quaternion::Identity());
    } else {
        // Leaves before the velocities are cleared, so a level without a start point does not
        // touch the vehicle at all.
        if (!level || !level->PlayerPosition) return;
        const engine::Transform& start = level->PlayerPosition->GetTransform();
        t.SetPosition(start.Position());
        t.SetRotation(start.Rotation());
    }
    // Without this the vehicle would carry its old speed and spin into the new place.
    if (auto* body = currentVehicle->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3::Zero());
        body->SetAngularVelocity(engine::Vector3::Zero());
    }
}

void GameplayController::Start() {
    Invoke(kObjectiveKey, [this] { DisplayObjective(); }, kObjectiveDelay);
    const LevelInfo* level = CurrentLevel();
    if (timer && level) timer->StartTimer(level->Time);
    // With no level the count is 0, so the very first collision fails.
    Chances = level ? level->NoOfChances : 0;
    SetActive(AngryEmoji, false);
    SetActive(SmilingEmoji, false);
    // The score lives in the runtime's state and not in this object, so damage from an earlier run
    // would otherwise lower this level's bonus.
    DamageManager::State(GetRuntime()).damageScore = 0.0f;
}

void GameplayController::Update() {
    if (currentVehicle && EngineStartButton) {
        if (auto* car = currentVehicle->GetComponent<vehicle::CarController>())
            EngineStartButton->SetActive(car->Speed() <= kEngineButtonSpeed);
    }
    // Rewritten on each update, so code that changes Chances need not touch the text.
    if (ChancesText) ChancesText->SetText(std::to_string(Chances));
}

void GameplayController::DisplayObjective() {
    // The level may end during the delay; the objective must not then replace the end screen's
    // time scale.
    if (LevelEnded()) return;
    Clock().SetTimeScale(kObjectiveTimeScale);
    SetActive(missionSelection, true);
}

void GameplayController::Ok_Objective() {
    Clock().SetTimeScale(kPlayTimeScale);
    SetActive(missionSelection, false);
}

void GameplayController::ColDetection() {
    if (LevelEnded()) return;
    // With 2 chances, the first hit leaves 1, the second leaves 0 and gives the red warning, and
    // the third reaches -1 and fails the level.
    --Chances;
    if (Chances == 0) {
        if (ChancesText) ChancesText->SetColor(engine::Color::Red());
        SetActive(AngryEmoji, true);
    } else if (Chances < 0) {
        GameplayScreensHandler::LevelDidFailed();
    }
}

// Makes no end check here. LevelComplete checks when the delayed call arrives, so a failure shown
// in between wins and nothing is paid.
void GameplayController::ColDetected() {
    Invoke(kColDetectedKey, [this] { LevelComplete(); }, kColDetectedDelay);
}

void GameplayController::LevelComplete() {
    // A second bay, a late delayed call or a stay after resume must not pay again.
    if (LevelEnded()) return;
    engine::KeyValueStore& store = Store();
    const int stored = store.GetInt("SelectedLevel", 0);
    // Uses the same key and fallback as Awake, so a stored index that does not fit pays the reward
    // of level 0.
    const int index = CheckedIndex(GetLog(), "SelectedLevel", stored, Levels.size());
    const int reward = Levels.empty() ? 0 : Levels[static_cast<size_t>(index)].CashReward;
    if (CashReward) CashReward->SetText(std::to_string(reward));
    AddToStoredBalance(store, "TotalCoins", reward);

    // The game's one random source, so a seeded run shows the same stars.
    const int stars = GetRuntime().Process<engine::GameRandom>().Range(1, 4);
    // Lights the first entries and switches off the rest: with 2 stars, entries 0 and 1 show and
    // entry 2 does not.
    for (size_t i = 0; i < LevelCompleteStars.size(); ++i)
        SetActive(LevelCompleteStars[i], static_cast<int>(i) < stars);

    const float damage = DamageManager::State(GetRuntime()).damageScore;
    // The cast drops the fraction for display only; 39.9 reads 39%, and the bonus is still chosen
    // from 39.9.
    if (damageText) damageText->SetText(std::to_string(static_cast<int>(damage)) + "%");
    CoinsCollection();
    // Comes last because the screen it shows makes LevelEnded true, and the check at the top would
    // then refuse the payout.
    GameplayScreensHandler::LevelDidCompleted();
}

// Pays on each call, without an end check of its own; LevelComplete calls it behind its check. The
// bonus adds to the cash reward already stored there.
void GameplayController::CoinsCollection() {
    const float damage = DamageManager::State(GetRuntime()).damageScore;
    const int bonus = BonusForDamage(damage, coins1, coins2, coins3);
    if (coinsTextOnLevelComplete) coinsTextOnLevelComplete->SetText(std::to_string(bonus));
    AddToStoredBalance(Store(), "TotalCoins", bonus);
}

void GameplayController::TimesUp() {
    GameplayScreensHandler::LevelDidFailed();
}

void GameplayController::LevelFailed() {
    GameplayScreensHandler::LevelDidFailed();
}

void GameplayController::GameFailed() {
    // The handler ignores a second end by itself; this check also keeps the device from vibrating
    // after the level is over.
    if (LevelEnded()) return;
    GetRuntime().Platform().Vibrate();
    GameplayScreensHandler::LevelDidFailed();
}

// The two buttons swap: while the field is on, only the button that turns it off shows.
void GameplayController::SetForceField(bool on) {
    SetActive(ForceFieldBtn_ON, !on);
    SetActive(ForceFieldBtn_OFF, on);
    if (currentVehicle)
        if (auto* field = currentVehicle->GetComponent<ForceField>()) {
            SetActive(field->ForceFieldObj, on);
            SetActive(field->ForceFieldImpact, on);
        }
    // The receivers are matched by these strings, so the spelling must stay the same on both
    // sides; with DontRequireReceiver a mismatch raises no complaint.
    if (const LevelInfo* level = CurrentLevel(); level && level->TrafficOBJ)
        level->TrafficOBJ->SendMessage(on ? "TrafficForceFiledON" : "TrafficForceFiledOFF", {},
                                       engine::SendMessageOptions::DontRequireReceiver);
}

void GameplayController::ForceFieldOn() {
    SetForceField(true);
}

void GameplayController::ForceFieldOff() {
    SetForceField(false);
}

void GameplayController::VehicleSelectionPressed() {
    SetActive(vehicleSelection, true);
}

void GameplayController::BackFromVehicleSelection() {
    SetActive(vehicleSelection, false);
}

void GameplayController::ResetCarPosition() {
    PlaceOnStart(true);
}

void GameplayController::ResetCarToOriginalPosition() {
    PlaceOnStart(false);
}

// This and the button methods below only forward to the handler, and do nothing when the scene has
// none.
void GameplayController::NextButtonPressed() {
    if (gpScreensHandler) gpScreensHandler->NextLevelButtonPressed();
}

void GameplayController::PauseButtonPressed() {
    if (gpScreensHandler) gpScreensHandler->PauseButtonPressed();
}

void GameplayController::ResumeButtonPressed() {
    if (gpScreensHandler) gpScreensHandler->ResumeButtonPressed();
}

void GameplayController::RestartButtonPressed() {
    if (gpScreensHandler) gpScreensHandler->RestartButtonPressed();
}

void GameplayController::HomeButtonPressed() {
    if (gpScreensHandler) gpScreensHandler->HomeButtonPressed();
}

}  // namespace game

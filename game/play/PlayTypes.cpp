/*
 * Binds behaviour classes and some of their methods to the strings by which the engine finds them.
 * RegisterPlayTypes makes one Register call per class and chains the messages that class accepts.
 * The compiler checks the method pointers but not the strings, so a string must match its senders
 * letter for letter. Behaviours with no message here are registered by name alone.
 */
#include "game/play/PlayTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/play/AirHelpTrigger.h"
#include "game/play/ColDetector.h"
#include "game/play/ActiveTrigger.h"
#include "game/play/Barrier.h"
#include "game/play/CollisionAndTriggerHandler.h"
#include "game/play/DesertCollision.h"
#include "game/play/GameController.h"
#include "game/play/GameFail.h"
#include "game/play/GameFailForPlayer.h"
#include "game/play/HealthBarControl.h"
#include "game/play/NitroManager.h"
#include "game/play/ShieldCollision.h"
#include "game/play/SplashOn.h"
#include "game/play/UnderwaterCol.h"
#include "game/play/Warning.h"
#include "game/play/CoinsCollect.h"
#include "game/play/DamageManager.h"
#include "game/play/DestinationPoint.h"
#include "game/play/ForceField.h"
#include "game/play/FuelConsumption.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/play/HelpManager.h"
#include "game/play/PerfectParking.h"
#include "game/play/RandomHelp.h"
#include "game/play/RefreshLevelNoOnStart.h"
#include "game/play/Timer.h"
#include "game/play/TriggerLock.h"
#include "game/play/TutorialManager.h"
#include "game/play/help.h"

namespace game {

// Register is given each class as a template argument, so the headers above are included for their
// full definitions. The aliases C, H and M only shorten the method pointers.
void RegisterPlayTypes(engine::TypeRegistry& registry) {
    using C = GameplayController;
    // "TimesUp" must stay equal to Timer::kTimesUpMessage, which the timer sends to its
    // g_Controller when the countdown reaches 0. Renaming one side alone would break the end of
    // the countdown.
    registry.Register<C>("GameplayController")
        .Message("TimesUp", &C::TimesUp)
        .Message("DisplayObjective", &C::DisplayObjective)
        .Message("Ok_Objective", &C::Ok_Objective)
        .Message("ColDetection", &C::ColDetection)
        .Message("ColDetected", &C::ColDetected)
        .Message("LevelComplete", &C::LevelComplete)
        .Message("LevelFailed", &C::LevelFailed)
        .Message("GameFailed", &C::GameFailed)
        .Message("ForceFieldOn", &C::ForceFieldOn)
        .Message("ForceFieldOff", &C::ForceFieldOff)
        .Message("VehicleSelectionPressed", &C::VehicleSelectionPressed)
        .Message("BackFromVehicleSelection", &C::BackFromVehicleSelection)
        .Message("ResetCarPosition", &C::ResetCarPosition)
        .Message("ResetCarToOriginalPosition", &C::ResetCarToOriginalPosition)
        .Message("NextButtonPressed", &C::NextButtonPressed)
        .Message("PauseButtonPressed", &C::PauseButtonPressed)
        .Message("ResumeButtonPressed", &C::ResumeButtonPressed)
        .Message("RestartButtonPressed", &C::RestartButtonPressed)
        .Message("HomeButtonPressed", &C::HomeButtonPressed);
    using H = GameplayScreensHandler;
    // The pause, resume, restart and home names are also registered for GameplayController. Each
    // class binds them to its own method, so a change to one handler leaves the other as it was.
    registry.Register<H>("GameplayScreensHandler")
        .Message("PauseButtonPressed", &H::PauseButtonPressed)
        .Message("ResumeButtonPressed", &H::ResumeButtonPressed)
        .Message("RestartButtonPressed", &H::RestartButtonPressed)
        .Message("HomeButtonPressed", &H::HomeButtonPressed)
        .Message("NextLevelButtonPressed", &H::NextLevelButtonPressed)
        .Message("LevelDidCompletedNonStatic", &H::LevelDidCompletedNonStatic)
        .Message("LevelDidFailedNonStatic", &H::LevelDidFailedNonStatic)
        .Message("GiftDidGivenNonStatic", &H::GiftDidGivenNonStatic);
    // The order of -50 lets Timer::Start run before the level controller's. Start stops a running
    // countdown, so running later it would cancel one the controller had just begun. StartTimer
    // needs a start time and has no message here; the listed methods take no arguments.
    registry.Register<Timer>("Timer")
        .ExecutionOrder(Timer::kExecutionOrder)
        .Message("StopTimer", &Timer::StopTimer)
        .Message("PauseTimer", &Timer::PauseTimer)
        .Message("ResumeTimer", &Timer::ResumeTimer)
        .Message("ResetTimer", &Timer::ResetTimer);
    // This name begins with a small letter, unlike the timer's; senders must use the same case.
    registry.Register<DamageManager>("DamageManager").Message("increaseDamageScore", &DamageManager::increaseDamageScore);
    registry.Register<ForceField>("ForceField");
    registry.Register<ColDetector>("ColDetector");
    // Needs no message: its work runs from Start, Update and the trigger callbacks, and it calls
    // the controller's LevelComplete directly.
    registry.Register<PerfectParking>("PerfectParking");
    // TryUnlock is the one method offered by name, as it checks the lock and the coins first.
    // UnLock opens the gate without charging, so it is left to direct calls.
    registry.Register<TriggerLock>("TriggerLock").Message("TryUnlock", &TriggerLock::TryUnlock);
    registry.Register<CoinsCollect>("CoinsCollect");
    registry.Register<DestinationPoint>("DestinationPoint");
    // "Comsumption" is part of these names. Correcting the spelling here alone would cut off
    // senders that use the registered form.
    registry.Register<FuelConsumption>("FuelConsumption")
        .Message("StartComsumption", &FuelConsumption::StartComsumption)
        .Message("StopComsumption", &FuelConsumption::StopComsumption)
        .Message("StartHeavyComsumption", &FuelConsumption::StartHeavyComsumption)
        .Message("StopHeavyComsumption", &FuelConsumption::StopHeavyComsumption);
    // All of its work is done once in Start, so there is nothing to call by name.
    registry.Register<RefreshLevelNoOnStart>("RefreshLevelNoOnStart");
    // "GameFailed" is registered for GameplayController as well, so the same message works on an
    // object carrying either class.
    registry.Register<GameController>("GameController").Message("GameFailed", &GameController::GameFailed);
    registry.Register<GameFail>("GameFail");
    registry.Register<GameFailForPlayer>("GameFailForPlayer");
    registry.Register<DesertCollision>("DesertCollision");
    registry.Register<CollisionAndTriggerHandler>("CollisionAndTriggerHandler");
    registry.Register<ActiveTrigger>("ActiveTrigger");
    registry.Register<Warning>("Warning");
    registry.Register<UnderwaterCol>("UnderwaterCol");
    // Runs from Start and its trigger callback alone.
    registry.Register<SplashOn>("SplashOn");
    registry.Register<Barrier>("Barrier")
        .Message("animation_start", &Barrier::animation_start)
        .Message("animation_end", &Barrier::animation_end);
    // Driven by collisions and by Update, with no message of its own.
    registry.Register<ShieldCollision>("ShieldCollision");
    // Both methods have empty bodies, so these messages are accepted without changing the boost,
    // which follows the Q key.
    registry.Register<NitroManager>("NitroManager")
        .Message("turnNosOn", &NitroManager::turnNosOn)
        .Message("turnNosOff", &NitroManager::turnNosOff);
    registry.Register<HealthBarControl>("HealthBarControl")
        .Message("UpdateHealthBar", &HealthBarControl::UpdateHealthBar);
    using M = HelpManager;
    registry.Register<M>("HelpManager")
        .Message("showAirControlsHelpImage", &M::showAirControlsHelpImage)
        .Message("hideAirHelpImage", &M::hideAirHelpImage)
        .Message("showBadGoingString", &M::showBadGoingString)
        .Message("showGoodGoingString", &M::showGoodGoingString)
        .Message("showPerfectLandingString", &M::showPerfectLandingString)
        .Message("showWorstLandingString", &M::showWorstLandingString)
        .Message("setLiveCommentary", &M::setLiveCommentary)
        .Message("hideLiveCommentary", &M::hideLiveCommentary);
    registry.Register<AirHelpTrigger>("AirHelpTrigger");
    registry.Register<TutorialManager>("TutorialManager")
        .Message("TutorialHelpDidCompleted", &TutorialManager::TutorialHelpDidCompleted);
    // The "ChangeText" label it passes to InvokeRepeating comes with its own callback, so it needs
    // no message here.
    registry.Register<RandomHelp>("RandomHelp");
    // The class name is all lower case, and so is its registered string.
    registry.Register<help>("help");
}

}  // namespace game

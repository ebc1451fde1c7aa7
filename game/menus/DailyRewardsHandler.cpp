/*
 * Decides whether the daily reward dialogue opens and which rung is due, and leaves the due rung
 * in the key-value store. Start runs the check on the first frame unless the process-wide
 * DailyRewardCheck flag says this run has had one. The button path, also reached through the ad
 * facade's hook, repeats the check on each press and asks for the dialogue whatever the answer.
 * Both paths check before creating the dialogue, so the due rung is already stored by then.
 */
#include "game/menus/DailyRewardsHandler.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/menus/DailyRewardDialogueHandler.h"
#include "game/menus/SavedTime.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

namespace {

// Which handler holds the facade's hook now.
struct DailyRewardHook {
    engine::Ref<DailyRewardsHandler> owner;
};

}  // namespace

void DailyRewardsHandler::Awake() {
    // The hook can outlast this handler's scene, so it holds a Ref and tests it before the call.
    engine::Ref<DailyRewardsHandler> self = this;
    GetRuntime().Process<DailyRewardHook>().owner = self;
    GetRuntime().Process<AdFacadeState>().OpenDailyRewardScreen = [self] {
        if (self) self->ShowDailyRewardScreenButtonPressed();
    };
}

void DailyRewardsHandler::OnDestroy() {
    // Only its own hook: the next scene's handler may have taken it already.
    DailyRewardHook& hook = GetRuntime().Process<DailyRewardHook>();
    if (hook.owner != this) return;
    hook.owner = nullptr;
    GetRuntime().Process<AdFacadeState>().OpenDailyRewardScreen = nullptr;
}

void DailyRewardsHandler::Start() {
    if (RefreshDailyRewardScreen()) {
        GetLog().Info("Showing Daily Reward");
        ShowDailyRewardScreen();
    }
}

bool DailyRewardsHandler::RefreshDailyRewardScreen() {
    engine::Runtime& runtime = GetRuntime();
    if (!KIROGameplaySettings::Instance(runtime).DailyRewards) {
        runtime.Destroy(&GetObject());
        return false;
    }
    // The forced check sets this flag too, so a button press also uses up the run's automatic
    // check.
    if (runtime.Process<AdFacadeState>().DailyRewardCheck) return false;
    return ForceRefreshDailyRewardScreen();
}

bool DailyRewardsHandler::ForceRefreshDailyRewardScreen() {
    engine::Runtime& runtime = GetRuntime();
    engine::KeyValueStore& store = runtime.Store();
    const KIROGameplaySettings& settings = KIROGameplaySettings::Instance(runtime);
    HoursToCheckBeforeNextReward = settings.HoursToCheckBeforeNextReward;
    const engine::DateTime now = runtime.Platform().Now();
    bool show = false;
    if (settings.AlwaysShowDailyRewardOnStart) {
        GetLog().Info("Show DailyReward Dialogue");
        show = true;
    }
    bool due = false;
    const std::string saved = store.GetString(DailyRewardDialogueHandler::kLastSavedTimeKey, "");
    // With no saved time the ladder restarts at rung 0, which is due at once.
    if (saved.empty()) {
        GetLog().Info("Show DailyReward Dialogue 2");
        store.SetInt(DailyRewardDialogueHandler::kNextIndexKey, 0);
        show = true;
        due = true;
    } else {
        // With a limit of 24, 86400 seconds give 24 hours and are not due, while 90000 give 25 and
        // are.
        const float seconds = static_cast<float>(now.SecondsSince(ReadSavedTime(runtime, saved)));
        const float hours = seconds / 60.0f / 60.0f;
        due = hours > HoursToCheckBeforeNextReward;
        if (due) {
            GetLog().Info("Show DailyReward Dialogue 3");
            show = true;
        }
    }
    // Being due and being shown are separate: AlwaysShowDailyRewardOnStart can open the dialogue
    // while -1 is stored here.
    store.SetInt(DailyRewardDialogueHandler::kShowNowKey,
                 due ? store.GetInt(DailyRewardDialogueHandler::kNextIndexKey, 0) : -1);
    runtime.Process<AdFacadeState>().DailyRewardCheck = true;
    NextDailyRewardToShowIndex = store.GetInt(DailyRewardDialogueHandler::kNextIndexKey, 0);
    return show;
}

void DailyRewardsHandler::ShowDailyRewardScreen() {
    if (DailyRewardDialogueInstance && !DailyRewardDialogueInstance->IsDestroyed()) return;
    if (!DailyRewardDialogueTemplate) {
        GetLog().Warning("No daily reward dialogue configured; nothing to show");
        return;
    }
    DailyRewardDialogueInstance = GetScene().Instantiate(DailyRewardDialogueTemplate);
}

void DailyRewardsHandler::ShowDailyRewardScreenButtonPressed() {
    ForceRefreshDailyRewardScreen();
    ShowDailyRewardScreen();
}

}  // namespace game

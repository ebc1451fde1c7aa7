#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game {

// On a menu: decides on its first frame, once per run, whether the daily reward dialogue opens, and
// opens it on the daily-reward button (also the ad facade's DailyRewardButtonClick). The due rule:
// never claimed, or strictly more than the settings' hours since "LastSavedTime".
class DailyRewardsHandler : public engine::Behaviour {
  public:
    engine::Template DailyRewardDialogueTemplate;
    // The open dialogue; empty once it has gone.
    engine::Ref<engine::SceneObject> DailyRewardDialogueInstance;
    int NextDailyRewardToShowIndex = -1;
    float HoursToCheckBeforeNextReward = 0.0f;

    // Takes the facade's daily-reward hook for as long as it lives.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // False when daily rewards are off (this handler's object goes) or the run has checked already.
    bool RefreshDailyRewardScreen();
    // The due test: stores "DailyRewardToShowNow" (the due rung or -1) and answers whether the
    // dialogue should open.
    bool ForceRefreshDailyRewardScreen();
    // One dialogue at a time: while one is open this does nothing.
    void ShowDailyRewardScreen();
    void ShowDailyRewardScreenButtonPressed();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/menus/DailyReward.h"

namespace engine {
class Text;
}

namespace game {

class ProductInfo;

// The daily reward dialogue: the ladder of rungs, the claim button while one is due, else the
// countdown to the next. It pays only the rung that is due, once: a claim clears the due rung before
// paying, and a claim with nothing due (or a due index outside the ladder) pays nothing.
class DailyRewardDialogueHandler : public engine::Behaviour {
  public:
    static constexpr const char* kLastSavedTimeKey = "LastSavedTime";
    static constexpr const char* kNextIndexKey = "NextDailyRewardToShowIndex";
    static constexpr const char* kShowNowKey = "DailyRewardToShowNow";

    // The settings asset's products, taken on the first frame; the asset outlives the dialogue.
    std::vector<ProductInfo>* Products = nullptr;
    std::vector<DailyReward> Rewards;
    // The rung claimable now; -1 for none.
    int CurrentDailyRewardToShowIndex = -100;
    float SecondsSinceLastLaunch = 0.0f;
    float HoursToCheckBeforeNextReward = 0.0f;
    float SecondsElapsed = 0.0f;
    engine::Ref<engine::Text> TimeDisplay;
    engine::Ref<engine::SceneObject> Claim;
    engine::Ref<engine::SceneObject> NoClaim;
    engine::Ref<engine::SceneObject> ClaimObjectGlow;
    // Its root must carry a DailyRewardUI and a RectTransform.
    engine::Template RewardCellTemplate;
    // The row of cells; its parent's width is the visible part (mask it there).
    engine::Ref<engine::SceneObject> RewardCellsParent;
    // The row's cell width and the spacing between cells, canvas units.
    float CellWidth = 150.0f;
    float Spacing = 16.0f;
    // The message of the last claim ("" before one).
    std::string LastMessage;

    void Awake() override;
    // Builds the ladder and shows the claim or the countdown.
    void Start() override;
    // The countdown while nothing is due, in unscaled time, after the other behaviours.
    void LateUpdate() override;

    void RefreshClaim();
    void UpdateTime();
    void CloseButtonPressed();
    void ClaimDailyReward();
    // Hours, minutes and seconds of `seconds` as "HH:MM:SS", whole days dropped.
    static std::string FormatCountdown(double seconds);

  private:
    void Leave();
    // Centres the rung after the last claimed one in the row's parent.
    void ScrollRow();
    int lastClaimed_ = -1;
    float foundTimeScale_ = 1.0f;
    bool left_ = false;
};

}  // namespace game

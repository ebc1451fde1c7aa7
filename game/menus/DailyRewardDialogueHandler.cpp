/*
 * Runs the reward ladder from three stored values: the next rung to pay, the rung claimable now
 * (-1 for none) and the time of the last claim. Start builds the cells and calls RefreshClaim,
 * which repairs bad indices and shows either the claim or the countdown. When the wait ends,
 * UpdateTime stores the due rung and refreshes again. A claim advances the stored state, pays and
 * leaves; once left_ is set, the countdown stops and further claims are refused.
 */
#include "game/menus/DailyRewardDialogueHandler.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/DailyRewardUI.h"
#include "game/menus/SavedTime.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

std::string DailyRewardDialogueHandler::FormatCountdown(double seconds) {
    // Written as a negated test so that NaN becomes 0 along with negative values. Fractions are
    // dropped: 3725.9 reads 01:02:05.
    if (!(seconds > 0.0)) seconds = 0.0;
    const long long whole = static_cast<long long>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(whole / 3600 % 24),
                  static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60));
    return text;
}

void DailyRewardDialogueHandler::Awake() {
    // Remembered on waking so that Leave can put this scale back, whatever it has become while the
    // dialogue was open.
    foundTimeScale_ = GetRuntime().Clock().TimeScale();
}

void DailyRewardDialogueHandler::Start() {
    HoursToCheckBeforeNextReward = KIROGameplaySettings::Instance(GetRuntime()).HoursToCheckBeforeNextReward;
    Products = &KIROGameplaySettings::getProducts();
    for (size_t i = 0; i < Rewards.size(); ++i) {
        DailyReward& rung = Rewards[i];
        const ProductInfo* product = nullptr;
        // Clamped as in DailyReward::GiveReward, so the cell shows the product that a claim will
        // pay. With no products the pointer stays null.
        if (rung.Reward == RewardType::Product && !Products->empty())
            product = &(*Products)[static_cast<size_t>(
                std::clamp(rung.ProductIdToGive, 0, static_cast<int>(Products->size()) - 1))];
        rung.Init(product, static_cast<int>(i), RewardCellsParent, RewardCellTemplate, CellWidth, Spacing);
    }
    RefreshClaim();
}

void DailyRewardDialogueHandler::RefreshClaim() {
    engine::Runtime& runtime = GetRuntime();
    engine::KeyValueStore& store = runtime.Store();
    const int rungs = static_cast<int>(Rewards.size());
    int next = store.GetInt(kNextIndexKey, 0);
    if (rungs > 0 && (next < 0 || next >= rungs)) {
        GetLog().Warning(std::string(kNextIndexKey) + " " + std::to_string(next) + " is outside the " +
                         std::to_string(rungs) + " rungs; the ladder starts again");
        next = 0;
        store.SetInt(kNextIndexKey, next);
    }
    CurrentDailyRewardToShowIndex = store.GetInt(kShowNowKey, -1);
    if (CurrentDailyRewardToShowIndex != -1 &&
        (CurrentDailyRewardToShowIndex < 0 || CurrentDailyRewardToShowIndex >= rungs)) {
        // A bad value still means something was due, so the next rung takes its place: with 5
        // rungs, next 2 and a stored 9, rung 2 is offered.
        const int due = rungs > 0 ? next : -1;
        GetLog().Warning(std::string(kShowNowKey) + " " + std::to_string(CurrentDailyRewardToShowIndex) +
                         " is outside the ladder; " + std::to_string(due) + " is due instead");
        CurrentDailyRewardToShowIndex = due;
        store.SetInt(kShowNowKey, due);
    }
    if (CurrentDailyRewardToShowIndex != -1)
        GetLog().Info("Show Daily Reward On Day" + std::to_string(CurrentDailyRewardToShowIndex));

    SetShown(ClaimObjectGlow, false);
    int c = -1;
    for (int i = 0; i < rungs; ++i) {
        DailyRewardUI* cell = Rewards[static_cast<size_t>(i)].UI.Get();
        if (!cell) continue;
        // Rungs before the next one count as claimed. For next = 3, cells 0 to 2 are marked and c
        // ends at 2; for next = 0 it stays -1. ScrollRow centres on the rung after c.
        if (i < next) {
            SetShown(cell->Claimed, true);
            c = i;
        }
        if (i == CurrentDailyRewardToShowIndex) cell->MarkAsClaim(ClaimObjectGlow);
    }
    GetLog().Info("All Rewards Before Day Are Claimed" + std::to_string(next));

    if (CurrentDailyRewardToShowIndex == -1) {
        const engine::DateTime saved = ReadSavedTime(runtime, store.GetString(kLastSavedTimeKey, ""));
        // Measured against the stored claim time, so the hours spent outside the game count
        // towards the wait.
        const double seconds = runtime.Platform().Now().SecondsSince(saved);
        SecondsSinceLastLaunch = static_cast<float>(seconds);
        SecondsElapsed = SecondsSinceLastLaunch;
        SetShown(NoClaim, true);
        SetShown(Claim, false);
        // If the wait is already over, this calls RefreshClaim again from inside. With rungs
        // configured, that inner pass finds one due and takes the other branch, showing the claim.
        UpdateTime();
    } else {
        SetShown(NoClaim, false);
        SetShown(Claim, true);
    }

    lastClaimed_ = c;
    ScrollRow();
}

void DailyRewardDialogueHandler::ScrollRow() {
    if (!RewardCellsParent) return;
    auto* row = RewardCellsParent->GetComponent<engine::RectTransform>();
    engine::Transform* parent = RewardCellsParent->GetTransform().Parent();
    auto* parentRect = parent ? parent->GetObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!row || !parentRect) return;
    const float W = parentRect->GetRect().width;
    const float step = Spacing + CellWidth;
    // Puts the centre of cell lastClaimed_ + 1 at W / 2. For W = 600, width 100, spacing 20 and
    // lastClaimed_ = 2, x is -60 - 360 + 300 = -120, and cell 3 lies at -120 + 120 * 3.5 = 300.
    const float x = -step * 0.5f - step * static_cast<float>(lastClaimed_ + 1) + W * 0.5f;
    row->SetAnchoredPosition(engine::Vector2(x, row->AnchoredPosition().y));
    // Only whole cells show: those the visible part cuts are put away rather than drawn clipped.
    for (size_t i = 0; i < Rewards.size(); ++i) {
        DailyRewardUI* cell = Rewards[i].UI.Get();
        if (!cell) continue;
        const float centre = x + step * (static_cast<float>(i) + 0.5f);
        // The half unit of slack keeps a cell whose edge lies on the border from vanishing through
        // rounding.
        const bool inView = centre - CellWidth * 0.5f >= -0.5f && centre + CellWidth * 0.5f <= W + 0.5f;
        if (cell->GetObject().ActiveSelf() != inView) cell->GetObject().SetActive(inView);
    }
}

void DailyRewardDialogueHandler::LateUpdate() {
    // Again each frame: the row's parent may have been laid out anew (the screen turned).
    ScrollRow();
    if (left_ || CurrentDailyRewardToShowIndex != -1) return;
    // Unscaled time keeps the countdown moving while game time is slowed or stopped.
    SecondsElapsed += GetRuntime().Clock().UnscaledDeltaTime();
    UpdateTime();
}

void DailyRewardDialogueHandler::UpdateTime() {
    const double remaining = static_cast<double>(HoursToCheckBeforeNextReward) * 3600.0 - SecondsElapsed;
    if (remaining <= 0.0) {
        engine::KeyValueStore& store = GetRuntime().Store();
        // Stored at once, so the reward stays due if the dialogue is closed without a claim.
        store.SetInt(kShowNowKey, store.GetInt(kNextIndexKey, 0));
        RefreshClaim();
        return;
    }
    if (TimeDisplay) TimeDisplay->SetText(FormatCountdown(remaining));
}

void DailyRewardDialogueHandler::ClaimDailyReward() {
    engine::Runtime& runtime = GetRuntime();
    engine::KeyValueStore& store = runtime.Store();
    const int rungs = static_cast<int>(Rewards.size());
    const int due = CurrentDailyRewardToShowIndex;
    if (left_ || due < 0 || due >= rungs) {
        GetLog().Warning("No daily reward is due; the claim pays nothing");
        return;
    }
    // Cleared before paying, so nothing can claim this rung a second time.
    CurrentDailyRewardToShowIndex = -1;
    store.SetInt(kShowNowKey, -1);
    store.SetString(kLastSavedTimeKey, WriteSavedTime(runtime.Platform().Now()));
    const int next = store.GetInt(kNextIndexKey, 0) + 1;
    // After the last rung the ladder begins again: with 7 rungs, 6 + 1 = 7 is stored as 0.
    store.SetInt(kNextIndexKey, next >= rungs || next < 0 ? 0 : next);
    if (!Products) Products = &KIROGameplaySettings::getProducts();
    LastMessage = Rewards[static_cast<size_t>(due)].GiveReward(runtime, *Products);
    Leave();
}

void DailyRewardDialogueHandler::CloseButtonPressed() {
    Leave();
}

void DailyRewardDialogueHandler::Leave() {
    // Claiming and closing both end here; the flag makes a second call harmless to the time scale
    // and avoids destroying the object twice.
    if (left_) return;
    left_ = true;
    GetRuntime().Clock().SetTimeScale(foundTimeScale_);
    GetRuntime().Destroy(&GetObject());
}

}  // namespace game

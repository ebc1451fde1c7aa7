/*
 * Checks the daily reward from the rule that decides whether a claim is due to the coins and
 * products it pays, and the random gift cards beside it. The clock is set by hand, and the last
 * claim time, the next rung and the rung due now pass between handler and dialogue through the
 * store. A dialogue opens either by itself when the menu loads, once per run, or through the
 * button. Claiming pays the due rung, saves the time and moves the ladder on by one. Gift tests
 * call the tier code directly or through a gift screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/PlatformServices.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/menus/DailyRewardDialogueHandler.h"
#include "game/menus/DailyRewardUI.h"
#include "game/menus/DailyRewardsHandler.h"
#include "game/menus/RandomCardGiftGenerator.h"
#include "game/menus/RandomCardTier.h"
#include "game/menus/SavedTime.h"
#include "game/shell/KIROGameplaySettings.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;

namespace {

const DateTime kNow(2026, 3, 1, 9, 0, 0);

class DailyRewardTest : public testing_support::ShellFixture {
  protected:
    void SetUp() override { SetNow(0.0); }
    // The device clock `hours` after kNow.
    void SetNow(double hours) { Rt().Platform().SetNowOverride(kNow.AddSeconds(hours * 3600.0)); }
    KeyValueStore& Store() { return Rt().Store(); }
    // A missing object counts as inactive, so a check for false also passes when no object has
    // that name.
    bool Active(const std::string& name) {
        SceneObject* o = Rt().Find(name);
        return o && o->ActiveInHierarchy();
    }
    // Looks for the label on the object or below it, hidden ones included, and gives a marker text
    // when there is none.
    std::string TextOf(const std::string& name) {
        SceneObject* o = Rt().Find(name);
        auto* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    // A closed dialogue can still be found until its frame has ended, so one marked destroyed is
    // treated as gone.
    game::DailyRewardDialogueHandler* Dialogue() {
        auto* d = Find<game::DailyRewardDialogueHandler>();
        return d && !d->GetObject().IsDestroyed() ? d : nullptr;
    }
    // The menu, with the dialogue's first frame run when it opened.
    void OpenMenu() {
        Open("MainMenu");
        RunFrames(2);
    }
    // Follows the button's route, which opens the dialogue even when nothing is due or the
    // automatic check has been used up.
    void OpenByButton() {
        game::AdInitializer::DailyRewardButtonClick();
        RunFrames(2);
    }
};

TEST_F(DailyRewardTest, TheDueRule) {
    struct Row {
        const char* what;
        std::optional<std::string> saved;  // "LastSavedTime"; nullopt: absent
        const char* culture;
        bool alwaysShow;
        bool show;
        int dueNow;  // "DailyRewardToShowNow" afterwards
    };
    // what, stored time (kNow = 2026-03-01 09:00), culture, always show -> dialogue opens, rung due
    const std::vector<Row> rows = {
        {"never claimed -> first rung due", std::nullopt, "en-US", false, true, 0},
        {"unreadable date -> due", "yesterday-ish", "en-US", false, true, 3},
        {"23.9 hours ago -> not yet", "2026-02-28T09:06:00", "en-US", false, false, -1},
        {"exactly 24 hours ago -> not yet", "2026-02-28T09:00:00", "en-US", false, false, -1},
        {"24.01 hours ago -> due", "2026-02-28T08:59:24", "en-US", false, true, 3},
        {"always show, 1 hour ago -> opens with nothing due", "2026-03-01T08:00:00", "en-US", true, true, -1},
        {"clock set back -> nothing due", "2026-03-01T14:00:00", "en-US", false, false, -1},
        {"ISO read in another language -> not yet", "2026-03-01T08:00:00", "de-DE", false, false, -1},
        {"culture form of the same language -> not yet", "3/1/2026 8:00:00 AM", "en-US", false, false, -1},
        {"old en-US form after a switch to German -> not yet", "3/1/2026 8:00:00 AM", "de-DE", false, false, -1},
        {"German form, 2 days ago -> due", "27.02.2026 09:00:00", "de-DE", false, true, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The automatic check is allowed once per run, so each row needs a new runtime, and the
        // clock must be set on it again.
        Restart(Options());
        SetNow(0.0);
        Rt().Platform().SetCulture(Culture::FromName(row.culture));
        game::KIROGameplaySettings::Instance(Rt()).AlwaysShowDailyRewardOnStart = row.alwaysShow;
        if (row.saved) Store().SetString("LastSavedTime", *row.saved);
        // Without a saved time the stored index is 5, yet rung 0 must be due, so a first claim
        // starts the ladder whatever the index says. With a saved time the index of 3 is used.
        Store().SetInt("NextDailyRewardToShowIndex", row.saved ? 3 : 5);
        auto* handler = ActiveScene().CreateObject("Rewards")->AddComponent<game::DailyRewardsHandler>();
        EXPECT_EQ(handler->RefreshDailyRewardScreen(), row.show);
        // The handler stores -1 when nothing is due, so the default here is -7 to show a key that
        // was never written.
        EXPECT_EQ(Store().GetInt("DailyRewardToShowNow", -7), row.dueNow);
        EXPECT_TRUE(Rt().Process<game::AdFacadeState>().DailyRewardCheck);
        // Once per run: a second automatic check opens nothing.
        EXPECT_FALSE(handler->RefreshDailyRewardScreen());
    }
}

TEST_F(DailyRewardTest, AFreshInstallClaimsDayOneOnceThenCountsDownToDayTwo) {
    OpenMenu();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_TRUE(Active("ClaimButton"));
    EXPECT_FALSE(Active("NoClaimPanel"));
    EXPECT_EQ(TextOf("DayHeading"), "Today");
    EXPECT_TRUE(Logged().Contains("Show DailyReward Dialogue 2"));
    EXPECT_TRUE(Logged().Contains("Showing Daily Reward"));

    game::DailyRewardDialogueHandler* dialogue = Dialogue();
    dialogue->ClaimDailyReward();
    // The dialogue still exists until the frame ends, so a double press reaches it; the due rung
    // is already used up and the coins stay at 500.
    dialogue->ClaimDailyReward();  // the same frame: nothing more
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), 500);
    EXPECT_EQ(dialogue->LastMessage, "Congratulations You Have Recieved 500 Coins");
    // The claim time is saved in ISO form, which reads the same under any device language.
    EXPECT_EQ(Store().GetString("LastSavedTime"), "2026-03-01T09:00:00");
    EXPECT_EQ(Store().GetInt("NextDailyRewardToShowIndex"), 1);
    EXPECT_EQ(Store().GetInt("DailyRewardToShowNow"), -1);
    EXPECT_EQ(Logged().Count("Giving Reward 2"), 1);
    RunFrames(1);
    EXPECT_EQ(Dialogue(), nullptr);

    // The menu again in the same run: no second automatic dialogue.
    OpenMenu();
    // Nothing may open here, both because the day is claimed and because the run's automatic check
    // is spent.
    EXPECT_EQ(Dialogue(), nullptr);
    // The button opens it anyway, with the countdown; claiming there pays nothing.
    SetNow(1.0);
    OpenByButton();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_FALSE(Active("ClaimButton"));
    EXPECT_TRUE(Active("NoClaimPanel"));
    // The countdown runs on from 23 hours as the dialogue's frames pass.
    EXPECT_EQ(TextOf("CountdownText").substr(0, 6), "22:59:");
    // The first rung is marked as claimed, since the next index has moved to 1.
    EXPECT_TRUE(Rt().Find("ClaimedMark")->ActiveSelf());
    Dialogue()->ClaimDailyReward();
    // The claim is called directly, past the hidden button, so the handler itself must refuse when
    // no rung is due.
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), 500);
    Dialogue()->CloseButtonPressed();
    RunFrames(1);

    // 24 hours and 5 minutes after the claim, day 2 is due and pays its rung.
    SetNow(24.0 + 5.0 / 60.0);
    OpenByButton();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_TRUE(Active("ClaimButton"));
    EXPECT_TRUE(Logged().Contains("Show Daily Reward On Day1"));
    Dialogue()->ClaimDailyReward();
    // The second rung pays 1000, added to the 500 from the first day.
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), 1500);
    EXPECT_EQ(Store().GetInt("NextDailyRewardToShowIndex"), 2);
}

TEST_F(DailyRewardTest, TheLadderWrapsAndPaysItsProductRung) {
    Store().SetString("LastSavedTime", "2026-02-20T09:00:00");
    // Index 6 is the last of seven rungs, so claiming it has to bring the next index back to 0.
    Store().SetInt("NextDailyRewardToShowIndex", 6);
    // Starting from 2 shows that the pack of 3 is added to the stored count, giving 5, and does
    // not replace it.
    Store().SetInt("Product1", 2);
    OpenMenu();
    ASSERT_NE(Dialogue(), nullptr);
    ASSERT_EQ(Dialogue()->Rewards.size(), 7u);
    Dialogue()->ClaimDailyReward();
    EXPECT_EQ(Store().GetInt("NextDailyRewardToShowIndex"), 0);
    // Day 7: a repair kit (3 to a pack).
    EXPECT_EQ(Store().GetInt("Product1"), 5);
    EXPECT_TRUE(Logged().Contains("Congratulations You Have Recieved Repair Kit"));
    RunFrames(1);
    // The next opening starts the ladder again: nothing marked claimed.
    OpenByButton();
    // With the index back at 0 no rung lies before the current one, so no cell may show its
    // claimed mark.
    int claimed = 0;
    for (auto* cell : ActiveScene().FindObjectsOfType<game::DailyRewardUI>(true))
        claimed += cell->Claimed && cell->Claimed->ActiveSelf();
    EXPECT_EQ(claimed, 0);
}

TEST_F(DailyRewardTest, StoredIndicesOutsideTheLadderStartItAgain) {
    Store().SetString("LastSavedTime", "2026-02-20T09:00:00");
    // The ladder has seven rungs, so 42 is outside it; it is put back to 0 both in the dialogue
    // and in the store.
    Store().SetInt("NextDailyRewardToShowIndex", 42);
    OpenMenu();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Dialogue()->CurrentDailyRewardToShowIndex, 0);
    EXPECT_EQ(Store().GetInt("NextDailyRewardToShowIndex"), 0);
    Dialogue()->ClaimDailyReward();
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), 500);
    EXPECT_EQ(Store().GetInt("NextDailyRewardToShowIndex"), 1);
}

TEST_F(DailyRewardTest, TheCountdownShowsTheClaimWhenItRunsOut) {
    // At 09:00:00 this claim is 23 hours, 59 minutes and 59 seconds old, so one second is left.
    // The menu opens nothing, the button shows the countdown, and 90 frames carry it past the end.
    Store().SetString("LastSavedTime", "2026-02-28T09:00:01");
    OpenMenu();
    OpenByButton();
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_FALSE(Active("ClaimButton"));
    EXPECT_TRUE(Active("NoClaimPanel"));
    RunFrames(90);
    EXPECT_TRUE(Active("ClaimButton"));
    // No next index was stored, so the rung that falls due is the first one.
    EXPECT_EQ(Store().GetInt("DailyRewardToShowNow"), 0);
}

TEST_F(DailyRewardTest, DailyRewardsTurnedOffOpenNothing) {
    // The switch is set before the menu is opened, because the menu must then leave out the
    // rewards object as well as the dialogue.
    game::KIROGameplaySettings::Instance(Rt()).DailyRewards = false;
    OpenMenu();
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_EQ(Rt().Find("DailyRewards"), nullptr);
}

// The rows fit level times tiers divided by total, rounded down: 3 * 3 / 10 is 0.9 and gives tier
// 0, while 4 * 3 / 10 is 1.2 and gives tier 1. Results stay within the list, so level 12 gives 2
// and level -1 gives 0. A total or tier count of 0 gives tier 0 instead of a division by zero.
TEST(GiftTierTest, TheTierOfALevel) {
    struct Row {
        int level, total, tiers, tier;
    };
    // level, TotalLevels, tiers -> tier
    const Row rows[] = {{0, 10, 3, 0}, {3, 10, 3, 0}, {4, 10, 3, 1}, {6, 10, 3, 1}, {7, 10, 3, 2},
                        {9, 10, 3, 2}, {9, 10, 4, 3}, {5, 0, 3, 0},  {12, 10, 3, 2}, {-1, 10, 3, 0},
                        {4, 10, 0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.level) + " of " + std::to_string(r.total) + ", " + std::to_string(r.tiers));
        EXPECT_EQ(game::RandomCardGiftGenerator::TierOfLevel(r.level, r.total, r.tiers), r.tier);
    }
}

TEST_F(DailyRewardTest, AGiftTierPaysOnlyWhatItCan) {
    game::ProductInfo owned;
    owned.ProductId = 0;
    owned.ProductName = "Depot";
    Store().SetInt("Product0", 1);  // the store's count is the one that counts
    // The list holds one product, so id 0 is its sole valid id, and the store already counts it as
    // owned.
    std::vector<game::ProductInfo> products = {owned};
    struct Row {
        const char* what;
        game::RandomCardTier tier;
        std::string message;
        int coins;
    };
    // Builds a tier in one line for the table; the three switches come in the order coins,
    // diamonds, product.
    auto tier = [](std::vector<int> ids, std::vector<int> coins, bool giveCoins, bool giveDiamonds,
                   bool giveProduct) {
        game::RandomCardTier t;
        t.ProductIds = std::move(ids);
        t.Coins = std::move(coins);
        t.GiveCoins = giveCoins;
        t.GiveDiamonds = giveDiamonds;
        t.GiveProduct = giveProduct;
        return t;
    };
    // what, tier -> message, coins paid
    const std::vector<Row> rows = {
        {"every kind off -> No Gift", tier({0}, {100}, false, false, false), "No Gift", 0},
        {"owned product only -> No Gift Left", tier({0}, {}, false, false, true), "No Gift Left", 0},
        {"empty coin list, nothing else -> No Gift Left", tier({}, {}, true, false, false), "No Gift Left", 0},
        {"ids outside the list skipped -> coins", tier({5, -1, 0}, {750}, true, false, true),
         "Congratulations You Have Recieved 750 Coins", 750},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one store, so the coins are cleared before each gift.
        Store().SetInt("TotalCoins", 0);
        EXPECT_EQ(row.tier.GiveRandomGift(Rt(), products), row.message);
        EXPECT_EQ(Store().GetInt("TotalCoins", 0), row.coins);
        // The product count must stay at 1 in all four rows, as an owned product is not given a
        // second time.
        EXPECT_EQ(Store().GetInt("Product0"), 1);
    }
}

TEST_F(DailyRewardTest, AGiftScreenPaysOneGiftFromTheSelectedLevelsTier) {
    // Level 9 of 10 with two tiers gives 9 * 2 / 10, or 1.8, which is tier 1, the one that pays
    // 1000.
    Store().SetInt("SelectedLevel", 9);
    Store().SetInt("TotalLevels", 10);
    SceneObject* screen = ActiveScene().CreateObject("Cards");
    auto* cards = screen->AddComponent<game::RandomCardGiftGenerator>();
    game::RandomCardTier low, high;
    low.Coins = {10};
    high.Coins = {1000};
    // With coins as the sole kind left and one amount per tier, the random pick has a single
    // outcome.
    low.GiveDiamonds = high.GiveDiamonds = low.GiveProduct = high.GiveProduct = false;
    cards->Tiers = {low, high};
    RunFrames(1);
    cards->GiveRandomGiftWithSelectedLevel();
    // A screen pays once: the second call and the later call for tier 0 add nothing, or the total
    // would be 2000 or 1010.
    cards->GiveRandomGiftWithSelectedLevel();
    cards->GiveRandomGiftFromTier(0);
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), 1000);
    EXPECT_EQ(Logged().Count("Tier 1"), 1);
    EXPECT_TRUE(Logged().Contains("Selected Tier is 9  Tier 10"));
}

}  // namespace

/*
 * Checks how the gameplay settings are built from a JSON resource and what the static getters then
 * return. The settings are read once and kept, so UseResource writes a new resource and restarts
 * the runtime to have it read. Tests that do not call it work with the shipped resource. A
 * resource of the wrong kind is dropped as a whole in favour of the defaults, while a single bad
 * field falls back or is clamped alone, with a warning that gives its path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "game/shell/KIROGameplaySettings.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

using game::KIROGameplaySettings;
using game::SelectionScreenButtonsType;
using game::vSyncCountType;

class GameplaySettingsTest : public testing_support::ShellFixture {
protected:
    // A runtime whose resources folder holds only `json` as GameplaySettings.json (or nothing).
    void UseResource(const std::string& json) {
        auto resources = content_.Path() / "assets" / "resources";
        std::filesystem::create_directories(resources);
        // An empty string writes nothing, and it also removes nothing: a file from an earlier call
        // in the same test would stay. The case without a resource must therefore come first.
        if (!json.empty()) std::ofstream(resources / "GameplaySettings.json") << json;
        auto options = testing_support::TestRuntimeOptions();
        options.contentDir = content_.Path();
        Restart(options);
    }
    testing_support::TempDir content_{"dd-settings"};
};

TEST_F(GameplaySettingsTest, NoOrMistypedResourceGivesTheDefaults) {
    // In turn: no file, an object whose type is not the expected one, and a document that is an
    // array instead of an object.
    for (const char* json : {"", R"({"type": "KIROSettings", "TotalLevels": 3})", "[1, 2]"}) {
        SCOPED_TRACE(json);
        UseResource(json);
        EXPECT_TRUE(KIROGameplaySettings::getProducts().empty());
        // Still 10 and not the 3 of the mistyped object, so none of its fields are taken over.
        EXPECT_EQ(KIROGameplaySettings::getTotalNoOfLevels(), 10);
        EXPECT_EQ(KIROGameplaySettings::getTargetFrameRate(), 60);
        EXPECT_EQ(KIROGameplaySettings::getvSyncType(), 0);
        EXPECT_EQ(KIROGameplaySettings::getButtonsTypeInLevelSelectionIndex(), 0);
        EXPECT_FALSE(KIROGameplaySettings::getAlwaysShowDailyRewardOnStart());
        EXPECT_FLOAT_EQ(KIROGameplaySettings::getHoursToCheckBeforeNextReward(), 24.0f);
        EXPECT_TRUE(KIROGameplaySettings::getDailyRewardsAllowed());
        EXPECT_EQ(KIROGameplaySettings::getMAIN_MENU_NAME(), "MainMenu");
        EXPECT_EQ(KIROGameplaySettings::Instance().ButtonsTypeInLevelSelection,
                  SelectionScreenButtonsType::SimpleButtons);
        // No resource is the new asset's defaults; a resource that is there but cannot be used says so once.
        if (*json == '\0') {
            // The message after << is evaluated only when the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(Logged().Entries().empty()) << Logged().Messages().front();
        } else {
            // Many getters have run by now, so a count of one shows that the failure is reported
            // once and not at each access.
            ASSERT_EQ(Logged().Entries().size(), 1u);
            EXPECT_TRUE(Logged().ContainsFragment("\"GameplaySettings\"", engine::LogLevel::Warning));
        }
    }
}

TEST_F(GameplaySettingsTest, TheShippedAssetIsReadOnceAndKeptForTheProcess) {
    KIROGameplaySettings& first = KIROGameplaySettings::Instance();
    // Addresses are compared to show that it is one object, whether or not the runtime is passed
    // in.
    EXPECT_EQ(&first, &KIROGameplaySettings::Instance());
    EXPECT_EQ(&first, &KIROGameplaySettings::Instance(Rt()));
    EXPECT_EQ(first.TotalLevels, 10);
    EXPECT_EQ(first.TargetFrameRate, 60);
    EXPECT_EQ(first.vSync, vSyncCountType::DontvSync);
    EXPECT_EQ(first.MAIN_MENU_NAME, "MainMenu");
    EXPECT_FLOAT_EQ(first.HoursToCheckBeforeNextReward, 24.0f);
    ASSERT_GE(first.Products.size(), 3u);
    for (size_t i = 0; i < first.Products.size(); ++i) {
        // An id has to equal its position, since ids are used as indices into this list.
        EXPECT_EQ(first.Products[i].ProductId, static_cast<int>(i));
        EXPECT_FALSE(first.Products[i].ProductName.empty());
        EXPECT_TRUE(first.Products[i].PurchaseWithCoins || first.Products[i].PurchaseWithDiamonds);
    }
    EXPECT_TRUE(Problems().empty());

    // Setters change the kept asset for the rest of the run; a new process reads the resource again.
    KIROGameplaySettings::SetMAIN_MENU_NAME("Store");
    KIROGameplaySettings::SetSelectionScreenButtonsType(SelectionScreenButtonsType::ScrollableButtons);
    EXPECT_EQ(KIROGameplaySettings::getMAIN_MENU_NAME(), "Store");
    EXPECT_EQ(first.ButtonsTypeInLevelSelection, SelectionScreenButtonsType::ScrollableButtons);
    Restart(testing_support::TestRuntimeOptions());
    // Asked through the getter and not through first, which refers to the settings of the run that
    // has ended.
    EXPECT_EQ(KIROGameplaySettings::getMAIN_MENU_NAME(), "MainMenu");
}

TEST_F(GameplaySettingsTest, ProductsCarryTheirOwnedCountFromTheStore) {
    // The key is "Product" followed by the id. Product 0 has no entry, which counts as none owned.
    Rt().Store().SetInt("Product1", 4);
    auto& products = KIROGameplaySettings::getProducts();
    EXPECT_EQ(products[0].PurchasedCount, 0);
    EXPECT_EQ(products[1].PurchasedCount, 4);
    Rt().Store().SetInt("Product1", 7);
    // The settings are kept, but the counts are not: each call brings them up to date from the
    // store, so 4 becomes 7 without a restart.
    EXPECT_EQ(KIROGameplaySettings::getProducts()[1].PurchasedCount, 7);
}

TEST_F(GameplaySettingsTest, FieldsOfTheWrongKindAreLoggedAndKeepTheirDefaults) {
    // One resource mixes good and bad fields to show that each is judged alone. TotalLevels is
    // text, 9 is no known button type, and DailyRewards is a number where a bool is needed. The
    // frame rate of 30 and the vSync value given by name are fine and must be kept.
    UseResource(R"({
        "type": "KIROGameplaySettings",
        "TotalLevels": "twelve",
        "TargetFrameRate": 30,
        "vSync": "HalfOfRefreshRate",
        "ButtonsTypeInLevelSelection": 9,
        "DailyRewards": 0,
        "Products": [
            {"ProductId": 0, "ProductName": "Fuel Can", "PriceInCoins": 50},
            "not a product",
            {"ProductId": 7, "ProductName": "Misnumbered"}
        ]
    })");
    KIROGameplaySettings& s = KIROGameplaySettings::Instance();
    EXPECT_EQ(s.TotalLevels, 10);
    EXPECT_EQ(s.TargetFrameRate, 30);
    EXPECT_EQ(s.vSync, vSyncCountType::HalfOfRefreshRate);
    EXPECT_EQ(KIROGameplaySettings::getvSyncType(), 2);
    EXPECT_EQ(s.ButtonsTypeInLevelSelection, SelectionScreenButtonsType::SimpleButtons);
    EXPECT_TRUE(s.DailyRewards);
    // The text entry in the middle is dropped, so the third entry of the resource moves up to
    // position 1.
    ASSERT_EQ(s.Products.size(), 2u);
    EXPECT_EQ(s.Products[0].PriceInCoins, 50);
    EXPECT_EQ(s.Products[0].AmmountToAddWhenPurchased, 1);
    // Product indices elsewhere are ids, so an id that is not the position is corrected.
    EXPECT_EQ(s.Products[1].ProductName, "Misnumbered");
    EXPECT_EQ(s.Products[1].ProductId, 1);
    // The warnings count positions in the resource, not in the finished list: the misnumbered
    // product is reported as Products[2] although it ends up at index 1.
    for (const char* fragment :
         {"GameplaySettings.TotalLevels", "GameplaySettings.ButtonsTypeInLevelSelection",
          "GameplaySettings.DailyRewards", "GameplaySettings.Products[1]",
          "GameplaySettings.Products[2].ProductId"})
        EXPECT_TRUE(Logged().ContainsFragment(fragment, engine::LogLevel::Warning)) << fragment;
}

TEST_F(GameplaySettingsTest, PurchaseRuleAndRecordingOfAProduct) {
    game::ProductInfo p;
    p.ProductId = 2;
    p.AmmountToAddWhenPurchased = 3;
    // A product that is not consumable can be bought as long as none is owned.
    EXPECT_TRUE(p.CanPurchase());
    // Adds the amount of 3 to the count and writes the result to the store at once.
    p.UpdatePurchase();
    EXPECT_EQ(p.PurchasedCount, 3);
    EXPECT_EQ(Rt().Store().GetInt("Product2"), 3);
    EXPECT_TRUE(Logged().Contains("Updating Product Product2 3"));
    EXPECT_FALSE(p.CanPurchase());
    EXPECT_TRUE(Logged().Contains("Non-Consumable Already Purchased, Cannot Purchase More"));
    p.Consumeable = true;
    EXPECT_TRUE(p.CanPurchase());
    // Only the object's own count is cleared. The 3 that comes back below is read from the store.
    p.PurchasedCount = 0;
    p.RefreshPurchasedCount();
    EXPECT_EQ(p.PurchasedCount, 3);
}

// Values a frame loop or a menu cannot work with are clamped, each with a warning naming it.
TEST_F(GameplaySettingsTest, ValuesOutOfRangeAreClampedWithAWarning) {
    struct Case {
        const char* field;
        const char* value;
        double expected;
    };
    // field, value in the asset, value used
    const Case cases[] = {
        {"TargetFrameRate", "2147483647", 240},
        {"TargetFrameRate", "1", 10},
        {"TargetFrameRate", "-1", -1},  // the platform's default: kept, no warning
        {"TotalLevels", "-3", 1},
        {"TotalLevels", "0", 1},
        {"TotalLevels", "2000000000", 1000},
        {"HoursToCheckBeforeNextReward", "-24", 0},
        {"HoursToCheckBeforeNextReward", "1e30", 24 * 366},
        {"HoursToCheckBeforeNextReward", "12.5", 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        // The value is pasted in without quotes so that JSON sees a number, for example {"type":
        // "KIROGameplaySettings", "TotalLevels": -3}.
        UseResource(std::string(R"({"type": "KIROGameplaySettings", ")") + c.field + "\": " + c.value + "}");
        const KIROGameplaySettings& s = KIROGameplaySettings::Instance();
        const double used = std::string_view(c.field) == "TargetFrameRate" ? s.TargetFrameRate
                            : std::string_view(c.field) == "TotalLevels"   ? s.TotalLevels
                                                                           : s.HoursToCheckBeforeNextReward;
        EXPECT_DOUBLE_EQ(used, c.expected);
        // A value counts as clamped if the expected number, written as an integer, differs from
        // the text in the resource: "0" against 1 does, "-1" against -1 does not. 12.5 would be
        // cut to "12" and look clamped, hence its own exception; another fractional value within
        // range would need one too.
        const bool clamped = std::to_string(static_cast<long long>(c.expected)) != c.value && c.expected != 12.5;
        EXPECT_EQ(Logged().ContainsFragment(std::string("GameplaySettings.") + c.field, engine::LogLevel::Warning),
                  clamped);
    }
}

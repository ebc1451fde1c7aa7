/*
 * Checks what products cost, who may buy them and how the store and products screens react. The
 * purchase rules run on a bare ProductInfo; the screen test then buys through the cells' buttons,
 * which must leave the same kind of result. Balances and owned counts live in the key-value store
 * under "TotalCoins", "TotalDiamonds" and "Product" plus the id, so those keys are seeded before a
 * purchase and compared after it. The remaining tests cover listed ids out of range, the way back
 * from a screen, and coins paid for a watched video.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/networks/VungleAdHandler.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/ads/settings/KIROSettings.h"
#include "game/menus/ProductsPurchaseHandler.h"
#include "game/menus/WatchVideoGetCoins.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/ProductUI.h"
#include "packages/sdk/core/FillProfile.h"
#include "packages/sdk/core/SdkHost.h"
#include "tests/game/shell/ShellFixture.h"

using namespace engine;
using game::ProductInfo;

namespace {

// Keeps the base fixture's own set-up. Tests that need a new runtime per row call
// Restart(Options()) themselves.
class ProductsTest : public testing_support::ShellFixture {
  protected:
    KeyValueStore& Store() { return Rt().Store(); }
    // Looks through messages of all levels, so a match says that something was logged but not how
    // severe it was.
    bool LoggedFragment(const std::string& fragment) {
        for (const std::string& m : Logged().Messages())
            if (m.find(fragment) != std::string::npos) return true;
        return false;
    }
    SceneObject* Obj(const std::string& name) { return Rt().Find(name); }
    bool Active(const std::string& name) {
        SceneObject* o = Obj(name);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        SceneObject* o = Obj(name);
        auto* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->GetText() : "<none>";
    }
};

// The id is fixed at 0, which is why the rules below read and write the store key "Product0". The
// amount is what one purchase adds to the owned count.
ProductInfo Product(bool consumable, bool coins, int coinPrice, bool diamonds, int diamondPrice, int amount = 1) {
    ProductInfo p;
    p.ProductId = 0;
    p.ProductName = "Crate";
    p.Consumeable = consumable;
    p.PurchaseWithCoins = coins;
    p.PriceInCoins = coinPrice;
    p.PurchaseWithDiamonds = diamonds;
    p.PriceInDiamonds = diamondPrice;
    p.AmmountToAddWhenPurchased = amount;
    return p;
}

TEST_F(ProductsTest, PurchaseRules) {
    enum Currency { Coins, Diamonds };
    struct Row {
        const char* what;
        ProductInfo product;
        // Written to "Product0" before the presses. The last row starts at INT_MAX - 1, where
        // adding 3 would overflow an int, so the purchase must be refused before the 10 coins are
        // touched.
        int owned;
        Currency with;
        int presses;  // in one frame
        int coins, diamonds;
        int bought;  // purchases that went through
        int coinsAfter, diamondsAfter, countAfter;
        // Matched as a fragment, spacing included: "Price  0" has two spaces, as in the full line
        // of the equal-price row.
        const char* logged;
    };
    // what, product, owned, currency, presses, balances -> purchases, balances, count, line logged
    const std::vector<Row> rows = {
        {"enough coins -> charged, counted", Product(true, true, 500, false, 0, 2), 0, Coins, 1, 800, 0, 1, 300, 0, 2,
         "Updating Product Product0 2"},
        {"price equal to the balance -> nothing left", Product(true, true, 500, false, 0), 0, Coins, 1, 500, 0, 1, 0, 0,
         1, "Trying To Purchase 0 Price  500 Total Coins 500"},
        {"too few coins -> Out 2", Product(true, true, 500, false, 0), 0, Coins, 1, 499, 0, 0, 499, 0, 0, "Out 2"},
        {"not priced in coins -> Out 1", Product(true, false, 0, true, 5), 0, Coins, 1, 999, 9, 0, 999, 9, 0, "Out 1"},
        {"owned non-consumable -> Out 3", Product(false, true, 100, true, 1, 3), 3, Coins, 1, 999, 9, 0, 999, 9, 3,
         "Out 3"},
        {"non-consumable twice in a frame -> charged once", Product(false, true, 100, false, 0, 3), 0, Coins, 2, 999,
         0, 1, 899, 0, 3, "Non-Consumable Already Purchased, Cannot Purchase More"},
        {"negative coin price -> free, no coins added", Product(true, true, -300, false, 0), 0, Coins, 1, 50, 0, 1,
         50, 0, 1, "Price  0"},
        {"enough diamonds -> charged", Product(true, true, 500, true, 5), 0, Diamonds, 1, 0, 12, 1, 0, 7, 1,
         "Total Diamonds 12"},
        {"consumable twice with diamonds -> charged twice", Product(true, false, 0, true, 5), 0, Diamonds, 2, 0, 12,
         2, 0, 2, 2, "Updating Product Product0 2"},
        {"too few diamonds -> Out 2", Product(true, false, 0, true, 5), 0, Diamonds, 1, 0, 4, 0, 0, 4, 0, "Out 2"},
        {"negative diamond price -> free", Product(true, false, 0, true, -5), 0, Diamonds, 1, 0, 4, 1, 0, 4, 1,
         "Price  0"},
        {"count at its limit -> Out 3", Product(true, true, 1, false, 0, 3), INT_MAX - 1, Coins, 1, 10, 0, 0, 10, 0,
         INT_MAX - 1, "is at its limit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Gives each row its own runtime, so the rating callback has to be installed again after
        // it.
        Restart(Options());
        int ratings = 0;
        // Captures this row's counter by reference and counts one event name, so other rating
        // events do not disturb the result.
        Rt().Process<game::AdFacadeState>().RatingEventDidOccur = [&](const std::string& name) {
            if (name == "AnyCoinPurchase") ++ratings;
        };
        Store().SetInt("TotalCoins", row.coins);
        Store().SetInt("TotalDiamonds", row.diamonds);
        Store().SetInt("Product0", row.owned);
        ProductInfo p = row.product;
        // Has to follow the write of "Product0": the product needs its owned count before the
        // first press, or the row that starts with three owned would not be refused as already
        // bought.
        p.RefreshPurchasedCount(Store());
        int bought = 0;
        // No frame runs between presses, so a second one must be judged by what the first left
        // behind. A non-consumable gives 1 + 0 = 1 purchase; a consumable at 5 diamonds gives 2
        // and takes 12 down to 2.
        for (int i = 0; i < row.presses; ++i)
            bought += row.with == Coins ? p.TryPurchaseWithCoins() : p.TryPurchaseWithDiamonds();
        EXPECT_EQ(bought, row.bought);
        EXPECT_EQ(Store().GetInt("TotalCoins"), row.coinsAfter);
        EXPECT_EQ(Store().GetInt("TotalDiamonds"), row.diamondsAfter);
        EXPECT_EQ(Store().GetInt("Product0"), row.countAfter);
        // The count held by the product must agree with the stored one, also after a refusal.
        EXPECT_EQ(p.PurchasedCount, row.countAfter);
        EXPECT_TRUE(LoggedFragment(row.logged)) << row.logged;
        // Only coin purchases tell the rating prompt.
        EXPECT_EQ(ratings, row.with == Coins ? row.bought : 0);
    }
}

TEST_F(ProductsTest, TheProductsScreenListsTheProductsAndBuysThroughItsCells) {
    // The store is filled before the screen opens, so the cells are first drawn from these values.
    Store().SetInt("TotalCoins", 30000);
    Store().SetInt("TotalDiamonds", 200);
    Store().SetInt("Product2", 4);
    Open("ProductPurchase");
    RunFrames(2);
    auto* handler = Find<game::ProductsPurchaseHandler>();
    ASSERT_NE(handler, nullptr);
    std::vector<game::ProductUI*> cells = ActiveScene().FindObjectsOfType<game::ProductUI>();
    // A hard stop, since the code below indexes products 2 and 3 and follows their cell links.
    ASSERT_EQ(cells.size(), 4u);
    // This reference is read again after the screen has been left, so the list has to outlive the
    // handler that points to it.
    std::vector<ProductInfo>& products = *handler->ProductsGPSettings;
    ASSERT_EQ(products.size(), 4u);
    // Each product's cell shows it: consumables their count, both buttons where priced in both.
    game::ProductUI& nitro = *products[2].Product;
    EXPECT_EQ(nitro.Name->GetText(), "Nitro Pack");
    EXPECT_EQ(nitro.ConsumablePurchasedCount->GetText(), "4");
    // Nitro is priced in diamonds alone, so its coin button stays hidden.
    EXPECT_FALSE(nitro.CoinPurchaseButton->GetObject().ActiveSelf());
    EXPECT_TRUE(nitro.DiamondPurchaseButton->GetObject().ActiveSelf());
    EXPECT_EQ(nitro.DebugStat->GetText(), " Consumeable  Purchase with  Diamonds ");
    game::ProductUI& depot = *products[3].Product;
    EXPECT_FALSE(depot.ConsumablePurchasedCount->GetObject().ActiveSelf());
    EXPECT_TRUE(depot.NonConsumableLockedImage->ActiveSelf());
    EXPECT_EQ(depot.PriceInCoins->GetText(), "25000");

    // The depot bought with coins: owned, its buttons gone, its second tap charges nothing.
    EXPECT_TRUE(depot.CoinPurchaseButton->Click());
    // 30000 - 25000 leaves 5000. No frame runs between the tap and these checks, so the click
    // itself must charge, store the count and redraw the cell.
    EXPECT_EQ(Store().GetInt("TotalCoins"), 5000);
    EXPECT_EQ(Store().GetInt("Product3"), 1);
    EXPECT_TRUE(depot.NonConsumablePurchasedImage->ActiveSelf());
    EXPECT_FALSE(depot.NonConsumableLockedImage->ActiveSelf());
    EXPECT_FALSE(depot.CoinPurchaseButton->GetObject().ActiveSelf());
    EXPECT_FALSE(depot.DiamondPurchaseButton->GetObject().ActiveSelf());
    EXPECT_EQ(depot.DebugStat->GetText(), " Non-Consumeable ");
    // Goes through the handler by product id because the depot's buttons are hidden by now. The
    // refusal has to come from the purchase rule, not from the hidden button.
    handler->PurchaseProductWithDiamondsWithProductId(3);
    EXPECT_EQ(Store().GetInt("TotalDiamonds"), 200);
    EXPECT_TRUE(Logged().Contains("Out 3"));

    // Nitro with diamonds: 2 added, 10 diamonds taken; the balance shows it.
    EXPECT_TRUE(nitro.DiamondPurchaseButton->Click());
    // The balance labels follow the store on a frame, so one has to run before they are read.
    RunFrames(1);
    EXPECT_EQ(nitro.ConsumablePurchasedCount->GetText(), "6");
    EXPECT_EQ(TextOf("DiamondBalanceAmount"), "190");
    EXPECT_EQ(TextOf("CoinBalanceAmount"), "5000");

    // Leaving the screen unlinks the cells.
    Open("MainMenu");
    RunFrames(1);
    // The list is still there, but its link to the cell must test false once the cell's scene is
    // gone, or a later purchase could reach a dead cell.
    EXPECT_FALSE(products[3].Product);
}

TEST_F(ProductsTest, ListedIdsOutsideTheListAreClampedWithAWarning) {
    Open("ProductPurchase");
    auto* handler = Find<game::ProductsPurchaseHandler>();
    ASSERT_NE(handler, nullptr);
    // Replaced before any frame has run, so the screen builds its cells from these two entries.
    // With four products the valid ids are 0 to 3: 7 becomes 3 and -2 becomes 0.
    handler->Products = {{7, "", ""}, {-2, "", ""}};
    RunFrames(2);
    std::vector<ProductInfo>& products = *handler->ProductsGPSettings;
    EXPECT_TRUE(products.back().Product);
    EXPECT_TRUE(products.front().Product);
    EXPECT_TRUE(LoggedFragment("Product id 7 is outside the product list; showing 3"));
    EXPECT_TRUE(LoggedFragment("Product id -2 is outside the product list; showing 0"));
}

TEST_F(ProductsTest, StoreAndProductsGoBackToTheSceneThatOpenedThem) {
    struct Row {
        const char* what;
        const char* scene;
        const char* key;
        // An absent key, an empty name and a scene that does not exist are separate rows, and all
        // three must lead to the main menu.
        const char* stored;  // nullptr: absent
        const char* expected;
    };
    // what, screen, key, stored value -> scene loaded
    const std::vector<Row> rows = {
        {"store from level selection", "Store", "StoreBackScene", "LevelSelection", "LevelSelection"},
        {"store from the menu", "Store", "StoreBackScene", "MainMenu", "MainMenu"},
        {"store with nothing stored -> menu", "Store", "StoreBackScene", nullptr, "MainMenu"},
        {"products from the store", "ProductPurchase", "ProductBackScene", "Store", "Store"},
        {"products with an empty name -> menu", "ProductPurchase", "ProductBackScene", "", "MainMenu"},
        {"products with an unknown scene -> menu", "ProductPurchase", "ProductBackScene", "Nowhere", "MainMenu"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Restart(Options());
        // Written before the screen opens, as the button that leads there would have done.
        if (row.stored) Store().SetString(row.key, row.stored);
        Open(row.scene);
        RunFrames(1);
        Click("BackButton");
        EXPECT_EQ(Store().GetString("KIROSceneToLoadName"), row.expected);
        EXPECT_GE(RunUntilScene(row.expected), 0);
    }
}

TEST_F(ProductsTest, TheVideoButtonShowsWhileANetworkIsReadyAndVunglePaysThroughTheFacade) {
    // The two listed networks never fill, which leaves Vungle to make the button appear. The short
    // load and show times keep the waits below within their frame limits.
    auto profile = sdk::FillProfile::Parse(R"({"showDuration": 1, "loadLatencyMin": 0.1, "loadLatencyMax": 0.2,
        "networks": {"unityads": {"fillRate": 0}, "max": {"fillRate": 0}}})",
                                           "test", Rt().GetLog());
    // A fixed seed makes the random load delays the same on each run.
    profile.SetSeed(5);
    // Installed before the store screen opens, so the first check of the button already sees this
    // profile.
    sdk::SdkHost::Of(Rt()).SetProfile(std::move(profile));
    Open("Store");
    RunFrames(1);
    auto* watch = Find<game::WatchVideoGetCoins>();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(Active("WatchVideoButton"));
    // Nothing ready: pressing pays nothing and shows nothing.
    watch->WatchVideoAndGetCoins();
    EXPECT_FALSE(watch->CanShow);

    // The placement id has to be in the settings before Initialize() is called.
    game::KIROSettings::Instance(Rt()).VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID = "DEPOT_REWARDED-1";
    game::VungleAdHandler::Initialize();
    // Waits for the ad to load but gives up after 120 frames; the ASSERT then fails the test
    // instead of letting it hang.
    for (int i = 0; i < 120 && !Active("WatchVideoButton"); ++i) RunFrames(1);
    ASSERT_TRUE(Active("WatchVideoButton"));
    Click("WatchVideoButton");
    EXPECT_TRUE(watch->CanShow);
    // The coins arrive some frames after the click, once the ad has been shown. The loop stops at
    // the first change, and the sum must equal one reward.
    for (int i = 0; i < 240 && Store().GetInt("TotalCoins", 0) == 0; ++i) RunFrames(1);
    EXPECT_EQ(Store().GetInt("TotalCoins", 0), game::AdInitializer::kVideoRewardCoins);
}

}  // namespace

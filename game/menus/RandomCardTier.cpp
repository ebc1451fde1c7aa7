/*
 * Draws one gift from a tier and pays it at once. It first gathers the products that can still be
 * bought, then lists the kinds able to pay, draws a kind, and draws one entry within it. A product
 * is paid through its own purchase update, coins and diamonds through the stored balances, and the
 * message returned tells the player what came.
 */
#include "game/menus/RandomCardTier.h"

#include <algorithm>

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "game/menus/SavedTime.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/ProductInfo.h"

namespace game {

namespace {

constexpr const char* kCongratulations = "Congratulations You Have Recieved ";

}  // namespace

// Uses the current runtime and the settings asset's products; without a runtime nothing is paid.
std::string RandomCardTier::GiveRandomGift() const {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return "No Gift";
    return GiveRandomGift(*runtime, KIROGameplaySettings::getProducts());
}

std::string RandomCardTier::GiveRandomGift(engine::Runtime& runtime, std::vector<ProductInfo>& products) const {
    engine::Log& log = runtime.GetLog();
    if (!GiveProduct && !GiveCoins && !GiveDiamonds) return "No Gift";

    // These point into the caller's vector, so it must not grow or shrink before the gift is paid.
    std::vector<ProductInfo*> buyable;
    if (GiveProduct) {
        for (int id : ProductIds) {
            if (id < 0 || id >= static_cast<int>(products.size())) {
                log.Warning("Gift product id " + std::to_string(id) + " is outside the product list; skipped");
                continue;
            }
            ProductInfo& p = products[static_cast<size_t>(id)];
            // The count is brought up to date from the store first, since the next test rests on
            // it. A product listed twice in ProductIds enters twice and is twice as likely among
            // the products.
            p.RefreshPurchasedCount(runtime.Store());
            if (p.Consumeable || p.PurchasedCount == 0) buyable.push_back(&p);
        }
    }
    // 0 product, 1 coins, 2 diamonds: the kinds that can pay.
    std::vector<int> kinds;
    if (!buyable.empty()) kinds.push_back(0);
    if (GiveCoins && !Coins.empty()) kinds.push_back(1);
    if (GiveDiamonds && !Diamonds.empty()) kinds.push_back(2);
    if (kinds.empty()) return "No Gift Left";

    engine::GameRandom& random = runtime.Process<engine::GameRandom>();
    std::string message;
    // The kind is drawn before the entry, so a long list does not make its kind likelier. With 4
    // buyable products and 1 coin amount, coins come up half the time and each product one time in
    // eight.
    switch (kinds[static_cast<size_t>(random.Draw(static_cast<int>(kinds.size())))]) {
        case 0: {
            ProductInfo& p = *buyable[static_cast<size_t>(random.Draw(static_cast<int>(buyable.size())))];
            p.UpdatePurchase(runtime.Store(), log);
            message = kCongratulations + p.ProductName;
            break;
        }
        case 1: {
            // A negative entry pays 0, so a gift never lowers the balance.
            const int amount = std::max(0, Coins[static_cast<size_t>(random.Draw(static_cast<int>(Coins.size())))]);
            AddToBalance(runtime, "TotalCoins", amount);
            message = kCongratulations + std::to_string(amount) + " Coins";
            break;
        }
        default: {
            const int amount =
                std::max(0, Diamonds[static_cast<size_t>(random.Draw(static_cast<int>(Diamonds.size())))]);
            AddToBalance(runtime, "TotalDiamonds", amount);
            message = kCongratulations + std::to_string(amount) + " Diamonds";
            break;
        }
    }
    log.Info(message);
    return message;
}

}  // namespace game

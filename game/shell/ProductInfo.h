#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

class ProductUI;

// One in-game product of the gameplay settings asset. Its owned count lives in the store under
// "Product" + ProductId; PurchasedCount is only a copy of it.
class ProductInfo {
public:
    // Equals the product's position in the settings asset's list; every product index is one.
    int ProductId = 0;
    std::string ProductName;
    bool Consumeable = false;
    int AmmountToAddWhenPurchased = 1;
    int PurchasedCount = 0;
    bool PurchaseWithCoins = false;
    bool PurchaseWithDiamonds = false;
    int PriceInCoins = 0;
    int PriceInDiamonds = 0;
    // The cell that shows it while a products screen is open; empty otherwise.
    engine::Ref<ProductUI> Product;

    // Prices below 0 count as 0, so no purchase can add currency.
    int CoinPrice() const { return PriceInCoins < 0 ? 0 : PriceInCoins; }
    int DiamondPrice() const { return PriceInDiamonds < 0 ? 0 : PriceInDiamonds; }

    // "Product" + ProductId in decimal.
    std::string StoreKey() const;

    // The forms without a store or log use the current runtime's and do nothing without one.
    void RefreshPurchasedCount(const engine::KeyValueStore& store);
    void RefreshPurchasedCount();
    // Refreshes the count from the store, then the cell.
    void Init();
    // Fills the cell, when there is one: name, amount, count or owned mark, and the buy buttons of
    // the currencies it can still be bought with.
    void RefreshUI();
    // Consumable, or not bought yet; otherwise logs why not. A count that one more purchase would
    // take past the largest stored integer is at its limit: nothing more can be bought.
    bool CanPurchase(engine::Log& log) const;
    bool CanPurchase() const;
    // Adds one purchase's amount to the count and stores it.
    void UpdatePurchase(engine::KeyValueStore& store, engine::Log& log);
    void UpdatePurchase();
    // Charges "TotalCoins" (or "TotalDiamonds") and records the purchase, or logs "Out 1" (not
    // priced so), "Out 2" (too few) or "Out 3" (owned or at its limit) and changes nothing. The count
    // is read from the store first, so a second press in the same frame sees the first one.
    bool TryPurchaseWithCoins();
    bool TryPurchaseWithDiamonds();
};

}  // namespace game

#pragma once

#include <string>

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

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

    // "Product" + ProductId in decimal.
    std::string StoreKey() const;

    // The forms without a store or log use the current runtime's and do nothing without one.
    void RefreshPurchasedCount(const engine::KeyValueStore& store);
    void RefreshPurchasedCount();
    // Consumable, or not bought yet; otherwise logs why not.
    bool CanPurchase(engine::Log& log) const;
    bool CanPurchase() const;
    // Adds one purchase's amount to the count and stores it.
    void UpdatePurchase(engine::KeyValueStore& store, engine::Log& log);
    void UpdatePurchase();
};

}  // namespace game

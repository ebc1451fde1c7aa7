#include "game/shell/ProductInfo.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"

namespace game {

std::string ProductInfo::StoreKey() const {
    return "Product" + std::to_string(ProductId);
}

void ProductInfo::RefreshPurchasedCount(const engine::KeyValueStore& store) {
    PurchasedCount = store.GetInt(StoreKey(), 0);
}

void ProductInfo::RefreshPurchasedCount() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) RefreshPurchasedCount(runtime->Store());
}

bool ProductInfo::CanPurchase(engine::Log& log) const {
    if (Consumeable || PurchasedCount == 0) return true;
    log.Info("Non-Consumable Already Purchased, Cannot Purchase More");
    return false;
}

bool ProductInfo::CanPurchase() const {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return Consumeable || PurchasedCount == 0;
    return CanPurchase(runtime->GetLog());
}

void ProductInfo::UpdatePurchase(engine::KeyValueStore& store, engine::Log& log) {
    PurchasedCount += AmmountToAddWhenPurchased;
    const std::string key = StoreKey();
    store.SetInt(key, PurchasedCount);
    log.Info("Updating Product " + key + " " + std::to_string(store.GetInt(key)));
}

void ProductInfo::UpdatePurchase() {
    if (engine::Runtime* runtime = engine::Runtime::Current())
        UpdatePurchase(runtime->Store(), runtime->GetLog());
}

}  // namespace game

/*
 * Sells products for coins or diamonds and mirrors their state into a cell on screen. A purchase
 * reads the owned count from the store, checks the currency, the balance and CanPurchase in that
 * order, and then stores a new count and a new balance. UpdatePurchase does the counting for both
 * currencies and redraws the cell, while RefreshUI only displays and never touches the store.
 */
#include "game/shell/ProductInfo.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/shell/ProductUI.h"

namespace game {

namespace {

void SetShown(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Texts and buttons are shown or hidden through the object that holds them, so the whole object
// goes, not just the one component. Null passes through and SetShown ignores it.
engine::SceneObject* ObjectOf(const engine::Component* c) {
    return c ? &c->GetObject() : nullptr;
}

}  // namespace

std::string ProductInfo::StoreKey() const {
    return "Product" + std::to_string(ProductId);
}

void ProductInfo::RefreshPurchasedCount(const engine::KeyValueStore& store) {
    // A product with no stored value reads as 0, which for a non-consumable means not owned.
    PurchasedCount = store.GetInt(StoreKey(), 0);
}

void ProductInfo::RefreshPurchasedCount() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) RefreshPurchasedCount(runtime->Store());
}

void ProductInfo::Init() {
    RefreshPurchasedCount();
    RefreshUI();
}

void ProductInfo::RefreshUI() {
    ProductUI* cell = Product.Get();
    // Having no cell is normal: the rest is display only, so purchases work without it.
    if (!cell) return;
    SetText(cell->Name, ProductName);
    SetText(cell->Ammount, std::to_string(AmmountToAddWhenPurchased));
    bool purchasable = true;
    if (Consumeable) {
        SetText(cell->ConsumablePurchasedCount, std::to_string(PurchasedCount));
        SetShown(cell->NonConsumableLockedImage.Get(), false);
        SetShown(cell->NonConsumablePurchasedImage.Get(), false);
    } else {
        SetShown(ObjectOf(cell->ConsumablePurchasedCount.Get()), false);
        // Exactly one of the two images shows: locked at count 0, purchased at any other count.
        purchasable = PurchasedCount == 0;
        SetShown(cell->NonConsumableLockedImage.Get(), purchasable);
        SetShown(cell->NonConsumablePurchasedImage.Get(), !purchasable);
    }
    // An owned non-consumable loses its buttons and prices in both currencies, however it is
    // priced.
    const bool coins = purchasable && PurchaseWithCoins;
    const bool diamonds = purchasable && PurchaseWithDiamonds;
    SetShown(ObjectOf(cell->CoinPurchaseButton.Get()), coins);
    SetShown(ObjectOf(cell->PriceInCoins.Get()), coins);
    if (coins) SetText(cell->PriceInCoins, std::to_string(CoinPrice()));
    SetShown(ObjectOf(cell->DiamondPurchaseButton.Get()), diamonds);
    SetShown(ObjectOf(cell->PriceInDiamonds.Get()), diamonds);
    if (diamonds) SetText(cell->PriceInDiamonds, std::to_string(DiamondPrice()));

    std::string stat = Consumeable ? " Consumeable " : " Non-Consumeable ";
    if (coins || diamonds) {
        stat += " Purchase with ";
        if (coins) stat += " Coins ";
        if (diamonds) stat += " Diamonds ";
    }
    SetText(cell->DebugStat, stat);
}

bool ProductInfo::CanPurchase(engine::Log& log) const {
    if (!Consumeable && PurchasedCount != 0) {
        log.Info("Non-Consumable Already Purchased, Cannot Purchase More");
        return false;
    }
    // The test subtracts because adding could overflow. With an amount of 10, a count of
    // 2147483637 still passes and 2147483638 does not. The check for a positive amount comes first
    // because subtracting a negative one could overflow too.
    if (AmmountToAddWhenPurchased > 0 &&
        PurchasedCount > std::numeric_limits<int>::max() - AmmountToAddWhenPurchased) {
        log.Info("Product " + StoreKey() + " is at its limit, Cannot Purchase More");
        return false;
    }
    return true;
}

bool ProductInfo::CanPurchase() const {
    engine::Runtime* runtime = engine::Runtime::Current();
    // Without a runtime there is no log to pass on, so ownership alone decides here.
    if (!runtime) return Consumeable || PurchasedCount == 0;
    return CanPurchase(runtime->GetLog());
}

// Adds to PurchasedCount as it stands, so refresh it from the store first, or a stale copy
// overwrites a newer count. It neither asks CanPurchase nor charges anything; that is up to the
// caller.
void ProductInfo::UpdatePurchase(engine::KeyValueStore& store, engine::Log& log) {
    // A gift or reward may add past what CanPurchase allows a purchase: stop at the largest count.
    const long long sum = static_cast<long long>(PurchasedCount) + AmmountToAddWhenPurchased;
    // A count of 2147483640 plus 10 is 2147483650 in 64 bits and is stored as 2147483647; a
    // negative amount stops at 0.
    PurchasedCount = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    RefreshUI();
    const std::string key = StoreKey();
    store.SetInt(key, PurchasedCount);
    // Reads the value back, so the log shows what the store holds, not the member.
    log.Info("Updating Product " + key + " " + std::to_string(store.GetInt(key)));
}

void ProductInfo::UpdatePurchase() {
    if (engine::Runtime* runtime = engine::Runtime::Current())
        UpdatePurchase(runtime->Store(), runtime->GetLog());
}

bool ProductInfo::TryPurchaseWithCoins() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return false;
    engine::KeyValueStore& store = runtime->Store();
    engine::Log& log = runtime->GetLog();
    RefreshPurchasedCount(store);
    const int balance = store.GetInt("TotalCoins", 0);
    const int price = CoinPrice();
    log.Info("Trying To Purchase " + std::to_string(ProductId) + " Price  " + std::to_string(price) +
             " Total Coins " + std::to_string(balance));
    if (!PurchaseWithCoins) {
        log.Info("Out 1");
        return false;
    }
    // An exact balance is enough: 100 coins buy a product priced 100 and leave 0.
    if (balance < price) {
        log.Info("Out 2");
        return false;
    }
    if (!CanPurchase(log)) {
        log.Info("Out 3");
        return false;
    }
    UpdatePurchase(store, log);
    store.SetInt("TotalCoins", store.GetInt("TotalCoins", 0) - price);
    // Raised after the count and the balance are stored, so a listener that reads them sees the
    // finished purchase. The facade and its callback may each be unset. The diamond purchase
    // raises no such event.
    if (AdFacadeState* facade = AdInitializer::Facade(); facade && facade->RatingEventDidOccur)
        facade->RatingEventDidOccur("AnyCoinPurchase");
    return true;
}

bool ProductInfo::TryPurchaseWithDiamonds() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return false;
    engine::KeyValueStore& store = runtime->Store();
    engine::Log& log = runtime->GetLog();
    RefreshPurchasedCount(store);
    const int balance = store.GetInt("TotalDiamonds", 0);
    const int price = DiamondPrice();
    log.Info("Trying To Purchase " + std::to_string(ProductId) + " Price  " + std::to_string(price) +
             " Total Diamonds " + std::to_string(balance));
    if (!PurchaseWithDiamonds) {
        log.Info("Out 1");
        return false;
    }
    if (balance < price) {
        log.Info("Out 2");
        return false;
    }
    if (!CanPurchase(log)) {
        log.Info("Out 3");
        return false;
    }
    // The balance test above keeps this from going below 0: 30 diamonds at a price of 12 leave 18.
    store.SetInt("TotalDiamonds", balance - price);
    UpdatePurchase(store, log);
    return true;
}

}  // namespace game

/*
 * Builds one settings object from a JSON asset laid over the built-in defaults and hands it out by
 * reference. The first Instance call with a runtime reads the asset and keeps the result in
 * process state; later calls return the same object, so the getters see what the setters changed.
 * Reading also keeps each ProductId equal to the product's place in the list. Calls that take no
 * runtime use the current one, or a separate default object when there is none.
 */
#include "game/shell/KIROGameplaySettings.h"


#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

using nlohmann::json;

constexpr const char* kVSyncNames[] = {"DontvSync", "EqualOfRefreshRate", "HalfOfRefreshRate"};
constexpr const char* kButtonsTypeNames[] = {"SimpleButtons", "ScrollableButtons", "ExtraOption1",
                                             "ExtraOption2",  "ExtraOption3",      "CustomIndex"};

// Appends the usable entries in file order. A value that is not a list adds nothing, and an entry
// that is not an object costs only itself.
void ReadProducts(const json& products, KIROGameplaySettings& settings, engine::Log& log) {
    const std::string asset = KIROGameplaySettings::cbSettingsAssetName;
    if (!products.is_array()) {
        log.Warning(asset + ".Products is not a list; no products loaded");
        return;
    }
    for (size_t i = 0; i < products.size(); ++i) {
        const std::string where = asset + ".Products[" + std::to_string(i) + "]";
        if (!products[i].is_object()) {
            log.Warning(where + " is not an object; skipped");
            continue;
        }
        ProductInfo p;
        // Preset to the next free position, so an entry without a ProductId passes the check below
        // with no warning.
        p.ProductId = static_cast<int>(settings.Products.size());
        engine::JsonFieldReader r(products[i], where, log);
        r.Int("ProductId", p.ProductId);
        r.String("ProductName", p.ProductName);
        r.Bool("Consumeable", p.Consumeable);
        r.Int("AmmountToAddWhenPurchased", p.AmmountToAddWhenPurchased);
        r.Int("PurchasedCount", p.PurchasedCount);
        r.Bool("PurchaseWithCoins", p.PurchaseWithCoins);
        r.Bool("PurchaseWithDiamonds", p.PurchaseWithDiamonds);
        r.Int("PriceInCoins", p.PriceInCoins);
        r.Int("PriceInDiamonds", p.PriceInDiamonds);
        // Daily rewards and gift tiers index the list by id, so the id must be the position.
        const int position = static_cast<int>(settings.Products.size());
        // The position counts kept products, not file entries. With [object, 5, object] the third
        // entry lands at position 1; an id of 2 in it is logged under Products[2] and replaced by
        // 1.
        if (p.ProductId != position) {
            log.Warning(where + ".ProductId is " + std::to_string(p.ProductId) +
                        " but the product is at position " + std::to_string(position) + "; using " +
                        std::to_string(position));
            p.ProductId = position;
        }
        settings.Products.push_back(std::move(p));
    }
}

void ReadAsset(const json& asset, KIROGameplaySettings& settings, engine::Log& log) {
    engine::JsonFieldReader r(asset, KIROGameplaySettings::cbSettingsAssetName, log);
    if (const json* products = r.Find("Products")) ReadProducts(*products, settings, log);
    r.Enum("vSync", settings.vSync, kVSyncNames);
    // Read unclamped first, because clamping at once would raise 0 to 10. So 0 and -1 stay as they
    // are, while 5 becomes 10 and 500 becomes 240.
    r.Int("TargetFrameRate", settings.TargetFrameRate);
    // 0 or less asks for the platform's default rate; a positive rate must be one a frame loop can keep.
    if (settings.TargetFrameRate > 0 && (settings.TargetFrameRate < KIROGameplaySettings::kMinTargetFrameRate ||
                                         settings.TargetFrameRate > KIROGameplaySettings::kMaxTargetFrameRate))
        r.Clamped("TargetFrameRate", settings.TargetFrameRate, KIROGameplaySettings::kMinTargetFrameRate,
                  KIROGameplaySettings::kMaxTargetFrameRate, " frames per second");
    r.Clamped("TotalLevels", settings.TotalLevels, 1, KIROGameplaySettings::kMaxTotalLevels, "");
    r.Enum("ButtonsTypeInLevelSelection", settings.ButtonsTypeInLevelSelection, kButtonsTypeNames);
    r.Int("ButtonsTypeInLevelSelectionIndex", settings.ButtonsTypeInLevelSelectionIndex);
    r.Bool("AlwaysShowDailyRewardOnStart", settings.AlwaysShowDailyRewardOnStart);
    r.Clamped("HoursToCheckBeforeNextReward", settings.HoursToCheckBeforeNextReward, 0.0f,
              KIROGameplaySettings::kMaxHoursToCheckBeforeNextReward, " hours");
    r.Bool("DailyRewards", settings.DailyRewards);
    r.String("MAIN_MENU_NAME", settings.MAIN_MENU_NAME);
}

}  // namespace

KIROGameplaySettings& KIROGameplaySettings::Instance(engine::Runtime& runtime) {
    State& state = runtime.Process<State>();
    if (!state.instance) {
        // Filled as a local and stored only when reading has finished, so an exception on the way
        // leaves no half-read instance behind.
        auto made = std::make_unique<KIROGameplaySettings>();
        // Without an asset the plain defaults are stored all the same, so later calls do not try
        // to load it again.
        if (auto asset = runtime.GetAssets().LoadSettingsAsset(cbSettingsAssetName, kTypeName))
            ReadAsset(*asset, *made, runtime.GetLog());
        state.instance = std::move(made);
    }
    return *state.instance;
}

KIROGameplaySettings& KIROGameplaySettings::Instance() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) return Instance(*runtime);
    // Only tools that run without a runtime get here; the game always has one.
    static KIROGameplaySettings defaults;
    return defaults;
}

// Returns the live list, not a copy, so a caller's edits change the settings. Purchase counts are
// refreshed at each call; without a current runtime they stay as they are.
std::vector<ProductInfo>& KIROGameplaySettings::getProducts() {
    KIROGameplaySettings& settings = Instance();
    if (engine::Runtime* runtime = engine::Runtime::Current())
        for (ProductInfo& p : settings.Products) p.RefreshPurchasedCount(runtime->Store());
    return settings.Products;
}

int KIROGameplaySettings::getTargetFrameRate() {
    return Instance().TargetFrameRate;
}
int KIROGameplaySettings::getvSyncType() {
    return static_cast<int>(Instance().vSync);
}
int KIROGameplaySettings::getTotalNoOfLevels() {
    return Instance().TotalLevels;
}
int KIROGameplaySettings::getButtonsTypeInLevelSelectionIndex() {
    return Instance().ButtonsTypeInLevelSelectionIndex;
}
bool KIROGameplaySettings::getAlwaysShowDailyRewardOnStart() {
    return Instance().AlwaysShowDailyRewardOnStart;
}
float KIROGameplaySettings::getHoursToCheckBeforeNextReward() {
    return Instance().HoursToCheckBeforeNextReward;
}
bool KIROGameplaySettings::getDailyRewardsAllowed() {
    return Instance().DailyRewards;
}
// Returns a copy, which a later SetMAIN_MENU_NAME does not change.
std::string KIROGameplaySettings::getMAIN_MENU_NAME() {
    return Instance().MAIN_MENU_NAME;
}

void KIROGameplaySettings::SetSelectionScreenButtonsType(SelectionScreenButtonsType type) {
    Instance().ButtonsTypeInLevelSelection = type;
}

void KIROGameplaySettings::SetMAIN_MENU_NAME(const std::string& id) {
    Instance().MAIN_MENU_NAME = id;
}

// Restores the rule that an id is a list position after the list was edited: with the first of
// three products removed, ids 1 and 2 become 0 and 1.
void KIROGameplaySettings::RefreshProductIds() {
    auto& products = Instance().Products;
    for (size_t i = 0; i < products.size(); ++i) products[i].ProductId = static_cast<int>(i);
}

// Saving the asset is the editor's business; at run time there is nothing to mark.
void KIROGameplaySettings::DirtyEditor() {}

}  // namespace game

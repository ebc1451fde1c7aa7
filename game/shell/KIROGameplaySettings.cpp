#include "game/shell/KIROGameplaySettings.h"

#include <limits>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

using nlohmann::json;

// Reads one member of a settings object; a member of the wrong kind is logged and left as it was.
class FieldReader {
public:
    FieldReader(const json& object, std::string where, engine::Log& log)
        : object_(object), where_(std::move(where)), log_(log) {}

    void Int(const char* name, int& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
            v->get<long long>() <= std::numeric_limits<int>::max())
            out = v->get<int>();
        else
            Refuse(name, "a 32-bit integer");
    }
    void Float(const char* name, float& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_number())
            out = v->get<float>();
        else
            Refuse(name, "a number");
    }
    void Bool(const char* name, bool& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Refuse(name, "true or false");
    }
    void String(const char* name, std::string& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_string())
            out = v->get<std::string>();
        else
            Refuse(name, "a string");
    }
    // An enumeration is stored as its value, or by the name of the value.
    template <class E, size_t N>
    void Enum(const char* name, E& out, const char* const (&names)[N]) const {
        const json* v = Find(name);
        if (!v) return;
        if (v->is_number_integer()) {
            long long n = v->get<long long>();
            if (n >= 0 && n < static_cast<long long>(N)) {
                out = static_cast<E>(n);
                return;
            }
        } else if (v->is_string()) {
            for (size_t i = 0; i < N; ++i)
                if (v->get_ref<const std::string&>() == names[i]) {
                    out = static_cast<E>(i);
                    return;
                }
        }
        Refuse(name, "one of its enumeration's values");
    }
    // Read as Int or Float, then clamped into [lo, hi] with a warning when outside it.
    template <class T>
    void Clamped(const char* name, T& out, T lo, T hi, const char* unit) const {
        if constexpr (std::is_same_v<T, int>)
            Int(name, out);
        else
            Float(name, out);
        if (out >= lo && out <= hi) return;
        const T used = out < lo ? lo : hi;
        log_.Warning(where_ + "." + name + " is " + Text(out) + unit + ", outside " + Text(lo) + " to " + Text(hi) +
                     unit + "; using " + Text(used) + unit);
        out = used;
    }
    const json* Find(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    void Refuse(const char* name, const char* expected) const {
        log_.Warning(where_ + "." + name + " is not " + expected + " (" + Find(name)->dump() +
                     "); keeping the default");
    }

private:
    template <class T>
    static std::string Text(T value) {
        if constexpr (std::is_same_v<T, int>) {
            return std::to_string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    const json& object_;
    std::string where_;
    engine::Log& log_;
};

constexpr const char* kVSyncNames[] = {"DontvSync", "EqualOfRefreshRate", "HalfOfRefreshRate"};
constexpr const char* kButtonsTypeNames[] = {"SimpleButtons", "ScrollableButtons", "ExtraOption1",
                                             "ExtraOption2",  "ExtraOption3",      "CustomIndex"};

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
        p.ProductId = static_cast<int>(settings.Products.size());
        FieldReader r(products[i], where, log);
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
    FieldReader r(asset, KIROGameplaySettings::cbSettingsAssetName, log);
    if (const json* products = r.Find("Products")) ReadProducts(*products, settings, log);
    r.Enum("vSync", settings.vSync, kVSyncNames);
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
        auto made = std::make_unique<KIROGameplaySettings>();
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
std::string KIROGameplaySettings::getMAIN_MENU_NAME() {
    return Instance().MAIN_MENU_NAME;
}

void KIROGameplaySettings::SetSelectionScreenButtonsType(SelectionScreenButtonsType type) {
    Instance().ButtonsTypeInLevelSelection = type;
}

void KIROGameplaySettings::SetMAIN_MENU_NAME(const std::string& id) {
    Instance().MAIN_MENU_NAME = id;
}

void KIROGameplaySettings::RefreshProductIds() {
    auto& products = Instance().Products;
    for (size_t i = 0; i < products.size(); ++i) products[i].ProductId = static_cast<int>(i);
}

// Saving the asset is the editor's business; at run time there is nothing to mark.
void KIROGameplaySettings::DirtyEditor() {}

}  // namespace game

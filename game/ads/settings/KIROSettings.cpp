/*
 * Builds the publisher settings object from a JSON resource and gives access to its fields by
 * name. The first Instance(runtime) call fills a fresh object through ReadAsset and stores it in
 * the runtime's process state; later calls return that same object. The list of text fields is a
 * single macro, expanded once into the name-to-member table that ReadAsset walks and once into the
 * static getters and setters, which go through Instance(). Brand fields have a table of their own,
 * and CopyBrand overwrites them in place, so references to Brand stay valid.
 */
#include "game/ads/settings/KIROSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Runtime.h"

namespace game {

namespace {

using nlohmann::json;

// Fields 2 to 36 that hold text, in declaration order.
#define DD_KIRO_TEXT_FIELDS(X)                        \
    X(ANDROID_PACKAGE)                                \
    X(NAME)                                           \
    X(BUNDLE_VERSION)                                 \
    X(FLURRY_API_ANDROID)                             \
    X(UNITY_ADS_ANDROID)                              \
    X(UNITY_PROJECT_ID_ANDROID)                       \
    X(AD_UNIT_ID_ANDROID)                             \
    X(AD_UNIT_ID_INTERSTETIAL_ANDROID)                \
    X(VUNGLE_APP_ID_ANDROID)                          \
    X(VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID)          \
    X(VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID)   \
    X(VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID) \
    X(VUNGLE_APP_ID_IOS)                              \
    X(VUNGLE_PLACEMENT_REFERENCE_ID_IOS)              \
    X(VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS)       \
    X(VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS)     \
    X(ADCOLONY_APP_ID_ANDROID)                        \
    X(ADCOLONY_APP_ID_IOS)                            \
    X(ADCOLONY_APP_ZONE_ID_ANDROID)                   \
    X(ADCOLONY_APP_ZONE_ID_IOS)                       \
    X(APPLOVIN_BANNER_ADUNIT_ID_ANDROID)              \
    X(APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID)        \
    X(APPLOVIN_REWARDED_ADUNIT_ID_ANDROID)            \
    X(APPLOVIN_BANNER_ADUNIT_ID_IOS)                  \
    X(APPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS)            \
    X(APPLOVIN_REWARDED_ADUNIT_ID_IOS)                \
    X(IOS_APP_ID)                                     \
    X(FLURRY_API_IOS)                                 \
    X(UNITY_ADS_IOS)                                  \
    X(AD_UNIT_ID_IOS)                                 \
    X(AD_UNIT_ID_INTERSTETIAL_IOS)                    \
    X(UNITY_PROJECT_ID_IOS)                           \
    X(GOOGLE_ANALYTICS_TRACKER_ID_IOS)                \
    X(GOOGLE_ANALYTICS_TRACKER_ID_ANDROID)

void ReadText(const json& object, const std::string& where, const char* name, std::string& out,
              engine::Log& log) {
    engine::JsonFieldReader(object, where, log).String(name, out);
}

// Works on an object that already holds its defaults. Brand is read last, because a Brand that is
// not an object ends the function early.
void ReadAsset(const json& asset, KIROSettings& settings, engine::Log& log) {
    const std::string where = KIROSettings::cbSettingsAssetName;
    for (const auto& [name, member] : KIROSettings::TextFields())
        ReadText(asset, where, name, settings.*member, log);

    if (auto it = asset.find("AD_SHOW_DELAY"); it != asset.end()) {
        // The kind is tested first because get<double>() throws on a JSON value such as a string.
        // The finite test must come before the clamp: comparisons with NaN are false, so
        // std::clamp would let it through.
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            log.Warning(where + ".AD_SHOW_DELAY is not a number (" + it->dump() + "); keeping the default");
        } else {
            const double delay = it->get<double>();
            // A delay of 5000 becomes 3600 and -5 becomes 0, both with a warning; 45.5 is kept as
            // it is.
            const double used = std::clamp(delay, 0.0, static_cast<double>(KIROSettings::kMaxAdShowDelay));
            // An exact comparison is enough, since clamp returns an in-range value unchanged. When
            // the two differ, `used` is one of the limits, so printing it as an int loses nothing.
            if (used != delay)
                log.Warning(where + ".AD_SHOW_DELAY is " + it->dump() + " seconds, outside 0 to " +
                            std::to_string(static_cast<int>(KIROSettings::kMaxAdShowDelay)) + "; using " +
                            std::to_string(static_cast<int>(used)));
            settings.AD_SHOW_DELAY = static_cast<float>(used);
        }
    }
    // Checked after the text fields are read, so it catches both a member the asset leaves out and
    // one that stores the placeholder or an empty string.
    if (!KIROSettings::IsSet("ANDROID_PACKAGE", settings.ANDROID_PACKAGE))
        log.Warning(where + ".ANDROID_PACKAGE is not set; the ad settings file has no local copy and is not "
                            "asked for by package name");

    if (auto it = asset.find("Brand"); it != asset.end()) {
        if (!it->is_object()) {
            log.Warning(where + ".Brand is not an object; keeping an empty brand");
            return;
        }
        for (const auto& [name, member] : KIROSettings::BrandFields())
            ReadText(*it, where + ".Brand", name, settings.Brand.*member, log);
    }
}

// Assigns field by field rather than the whole struct, so that Youtube_URL keeps the target's
// value. A field added to ApplicationBrand is not copied until it gets a line here.
void CopyBrand(ApplicationBrand& target, const ApplicationBrand& brand) {
    if (&target == &brand) return;  // every copied field already holds its own value
    target.BrandName = brand.BrandName;
    target.FB_URL = brand.FB_URL;
    target.Twitter_URL = brand.Twitter_URL;
    target.GPlus_URL = brand.GPlus_URL;
    target.Instagram_URL = brand.Instagram_URL;
    target.MoreAppsURL_iOS = brand.MoreAppsURL_iOS;
    target.MoreAppURL_Android = brand.MoreAppURL_Android;
    target.AppLovinAppID = brand.AppLovinAppID;
}

}  // namespace

// Built on the first call and shared afterwards. The macro turns each member's name into its key,
// so the JSON names must match the members letter for letter, INTERSTETIAL included. A new text
// field has to join DD_KIRO_TEXT_FIELDS to be read from the asset and to get its accessors
// defined.
const std::vector<std::pair<const char*, std::string KIROSettings::*>>& KIROSettings::TextFields() {
#define DD_KIRO_FIELD_ENTRY(field) {#field, &KIROSettings::field},
    static const std::vector<std::pair<const char*, std::string KIROSettings::*>> fields = {
        DD_KIRO_TEXT_FIELDS(DD_KIRO_FIELD_ENTRY)};
#undef DD_KIRO_FIELD_ENTRY
    return fields;
}

// Listed by hand, unlike TextFields: a new ApplicationBrand field is not read from the asset until
// it has an entry here.
const std::vector<std::pair<const char*, std::string ApplicationBrand::*>>& KIROSettings::BrandFields() {
    static const std::vector<std::pair<const char*, std::string ApplicationBrand::*>> fields = {
        {"BrandName", &ApplicationBrand::BrandName},
        {"MoreAppURL_Android", &ApplicationBrand::MoreAppURL_Android},
        {"MoreAppsURL_iOS", &ApplicationBrand::MoreAppsURL_iOS},
        {"FB_URL", &ApplicationBrand::FB_URL},
        {"Twitter_URL", &ApplicationBrand::Twitter_URL},
        {"Instagram_URL", &ApplicationBrand::Instagram_URL},
        {"GPlus_URL", &ApplicationBrand::GPlus_URL},
        {"AppLovinAppID", &ApplicationBrand::AppLovinAppID},
        {"Youtube_URL", &ApplicationBrand::Youtube_URL},
    };
    return fields;
}

KIROSettings& KIROSettings::Instance(engine::Runtime& runtime) {
    State& state = runtime.Process<State>();
    // The instance is stored even when the asset could not be loaded, so the load is not tried
    // again and its warnings are not repeated on later calls.
    if (!state.instance) {
        auto made = std::make_unique<KIROSettings>();
        if (auto asset = runtime.GetAssets().LoadSettingsAsset(cbSettingsAssetName, kTypeName))
            ReadAsset(*asset, *made, runtime.GetLog());
        else if (!runtime.GetAssets().ResolveResource(cbSettingsAssetName, {".json"}))
            // A resource that is there but unusable was already named by the loader.
            runtime.GetLog().Warning(std::string("Settings asset \"") + cbSettingsAssetName +
                                     "\" is missing; the publisher's identifiers are not set");
        // Ownership passes to the process state only once reading is complete. The object is not
        // replaced after that, so callers may hold the returned reference as long as the state
        // lives.
        state.instance = std::move(made);
    }
    return *state.instance;
}

KIROSettings& KIROSettings::Instance() {
    // The current runtime is looked up on every call. Values set on the defaults object below are
    // not carried over to a runtime's instance.
    if (engine::Runtime* runtime = engine::Runtime::Current()) return Instance(*runtime);
    // Only tools that run without a runtime get here; the game always has one.
    static KIROSettings defaults;
    return defaults;
}

// Defines one getter and one setter for each listed field, for example getNAME and SetNAME for
// NAME. The getter returns a copy, so changing the result does not touch the settings.
// AD_SHOW_DELAY is a float and has its own pair below.
#define DD_KIRO_ACCESSORS(field)                              \
    std::string KIROSettings::get##field() {                  \
        return Instance().field;                              \
    }                                                         \
    void KIROSettings::Set##field(const std::string& value) { \
        Instance().field = value;                             \
    }
DD_KIRO_TEXT_FIELDS(DD_KIRO_ACCESSORS)
#undef DD_KIRO_ACCESSORS

float KIROSettings::getAD_SHOW_DELAY() {
    return Instance().AD_SHOW_DELAY;
}
// Stores the value as given; the clamp belongs to ReadAsset.
void KIROSettings::SetAD_SHOW_DELAY(float value) {
    Instance().AD_SHOW_DELAY = value;
}

void KIROSettings::SetApplicationBrand(const ApplicationBrand& brand) {
    CopyBrand(Instance().Brand, brand);
}

void KIROSettings::SetApplicationBrand(engine::Runtime& runtime, const ApplicationBrand& brand) {
    CopyBrand(Instance(runtime).Brand, brand);
}

void KIROSettings::DirtyEditor() {}

// The comparison is exact: for the field NAME, "NAME" counts as unset but "name" counts as set.
bool KIROSettings::IsSet(std::string_view field, std::string_view value) {
    return !value.empty() && value != field;
}

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ads/settings/ApplicationBrand.h"

namespace engine {
class Runtime;
}

namespace game {

// The publisher settings asset: what identifies this application to the publisher's services.
// Loaded from the resource "KIRO Ids" on first use and kept for the process. The ad settings file
// and the brand file overwrite some fields in memory at start-up; nothing is ever written back.
// Every text field defaults to its own name, so a value the asset does not set shows as a
// placeholder rather than as an empty identifier.
class KIROSettings {
  public:
    static constexpr const char* cbSettingsAssetName = "KIRO Ids";
    static constexpr const char* cbSettingsPath = "KIROAds/KIROAdsEditorUI/Resources";
    static constexpr const char* cbSettingsAssetExtension = ".asset";
    // The "type" a settings resource must carry to be read as this asset.
    static constexpr const char* kTypeName = "KIROSettings";

    // Kept in runtime.Process<State>(): the single instance of the process, empty until first use.
    struct State {
        std::unique_ptr<KIROSettings> instance;
    };

    ApplicationBrand Brand;
    std::string ANDROID_PACKAGE = "ANDROID_PACKAGE";
    std::string NAME = "NAME";
    std::string BUNDLE_VERSION = "BUNDLE_VERSION";
    std::string FLURRY_API_ANDROID = "FLURRY_API_ANDROID";
    // Seconds; the minimum time between two interstitial ads.
    // Seconds between interstitials; read from the asset clamped to 0..kMaxAdShowDelay with a warning.
    float AD_SHOW_DELAY = 60.0f;
    static constexpr float kMaxAdShowDelay = 3600.0f;
    std::string UNITY_ADS_ANDROID = "UNITY_ADS_ANDROID";
    std::string UNITY_PROJECT_ID_ANDROID = "UNITY_PROJECT_ID_ANDROID";
    std::string AD_UNIT_ID_ANDROID = "AD_UNIT_ID_ANDROID";
    std::string AD_UNIT_ID_INTERSTETIAL_ANDROID = "AD_UNIT_ID_INTERSTETIAL_ANDROID";
    std::string VUNGLE_APP_ID_ANDROID = "VUNGLE_APP_ID_ANDROID";
    std::string VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID = "VUNGLE_PLACEMENT_REFERENCE_ID_ANDROID";
    std::string VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID = "VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID";
    std::string VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID =
        "VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID";
    std::string VUNGLE_APP_ID_IOS = "VUNGLE_APP_ID_IOS";
    std::string VUNGLE_PLACEMENT_REFERENCE_ID_IOS = "VUNGLE_PLACEMENT_REFERENCE_ID_IOS";
    std::string VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS = "VUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS";
    std::string VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS = "VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS";
    std::string ADCOLONY_APP_ID_ANDROID = "ADCOLONY_APP_ID_ANDROID";
    std::string ADCOLONY_APP_ID_IOS = "ADCOLONY_APP_ID_IOS";
    std::string ADCOLONY_APP_ZONE_ID_ANDROID = "ADCOLONY_APP_ZONE_ID_ANDROID";
    std::string ADCOLONY_APP_ZONE_ID_IOS = "ADCOLONY_APP_ZONE_ID_IOS";
    std::string APPLOVIN_BANNER_ADUNIT_ID_ANDROID = "APPLOVIN_BANNER_ADUNIT_ID_ANDROID";
    std::string APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID = "APPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID";
    std::string APPLOVIN_REWARDED_ADUNIT_ID_ANDROID = "APPLOVIN_REWARDED_ADUNIT_ID_ANDROID";
    std::string APPLOVIN_BANNER_ADUNIT_ID_IOS = "APPLOVIN_BANNER_ADUNIT_ID_IOS";
    std::string APPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS = "APPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS";
    std::string APPLOVIN_REWARDED_ADUNIT_ID_IOS = "APPLOVIN_REWARDED_ADUNIT_ID_IOS";
    std::string IOS_APP_ID = "IOS_APP_ID";
    std::string FLURRY_API_IOS = "FLURRY_API_IOS";
    std::string UNITY_ADS_IOS = "UNITY_ADS_IOS";
    std::string AD_UNIT_ID_IOS = "AD_UNIT_ID_IOS";
    std::string AD_UNIT_ID_INTERSTETIAL_IOS = "AD_UNIT_ID_INTERSTETIAL_IOS";
    std::string UNITY_PROJECT_ID_IOS = "UNITY_PROJECT_ID_IOS";
    std::string GOOGLE_ANALYTICS_TRACKER_ID_IOS = "GOOGLE_ANALYTICS_TRACKER_ID_IOS";
    std::string GOOGLE_ANALYTICS_TRACKER_ID_ANDROID = "GOOGLE_ANALYTICS_TRACKER_ID_ANDROID";

    // The instance of the current runtime, loaded on first use: the resource when it is a
    // KIROSettings, else the defaults above (not saved anywhere). Fields of the wrong kind in the
    // resource are logged and keep their defaults. Without a current runtime (tools only): a
    // default instance that no resource backs.
    static KIROSettings& Instance();
    static KIROSettings& Instance(engine::Runtime& runtime);

    // The readers and writers act on Instance(), whatever object they are called through.
    static std::string getANDROID_PACKAGE();
    static std::string getNAME();
    static std::string getBUNDLE_VERSION();
    static std::string getFLURRY_API_ANDROID();
    static float getAD_SHOW_DELAY();
    static std::string getUNITY_ADS_ANDROID();
    static std::string getUNITY_PROJECT_ID_ANDROID();
    static std::string getAD_UNIT_ID_ANDROID();
    static std::string getAD_UNIT_ID_INTERSTETIAL_ANDROID();
    static std::string getVUNGLE_APP_ID_ANDROID();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID();
    static std::string getVUNGLE_APP_ID_IOS();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_ID_IOS();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS();
    static std::string getVUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS();
    static std::string getADCOLONY_APP_ID_ANDROID();
    static std::string getADCOLONY_APP_ID_IOS();
    static std::string getADCOLONY_APP_ZONE_ID_ANDROID();
    static std::string getADCOLONY_APP_ZONE_ID_IOS();
    static std::string getAPPLOVIN_BANNER_ADUNIT_ID_ANDROID();
    static std::string getAPPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID();
    static std::string getAPPLOVIN_REWARDED_ADUNIT_ID_ANDROID();
    static std::string getAPPLOVIN_BANNER_ADUNIT_ID_IOS();
    static std::string getAPPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS();
    static std::string getAPPLOVIN_REWARDED_ADUNIT_ID_IOS();
    static std::string getIOS_APP_ID();
    static std::string getFLURRY_API_IOS();
    static std::string getUNITY_ADS_IOS();
    static std::string getAD_UNIT_ID_IOS();
    static std::string getAD_UNIT_ID_INTERSTETIAL_IOS();
    static std::string getUNITY_PROJECT_ID_IOS();
    static std::string getGOOGLE_ANALYTICS_TRACKER_ID_IOS();
    static std::string getGOOGLE_ANALYTICS_TRACKER_ID_ANDROID();

    static void SetANDROID_PACKAGE(const std::string& value);
    static void SetNAME(const std::string& value);
    static void SetBUNDLE_VERSION(const std::string& value);
    static void SetFLURRY_API_ANDROID(const std::string& value);
    static void SetAD_SHOW_DELAY(float value);
    static void SetUNITY_ADS_ANDROID(const std::string& value);
    static void SetUNITY_PROJECT_ID_ANDROID(const std::string& value);
    static void SetAD_UNIT_ID_ANDROID(const std::string& value);
    static void SetAD_UNIT_ID_INTERSTETIAL_ANDROID(const std::string& value);
    static void SetVUNGLE_APP_ID_ANDROID(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_ID_ANDROID(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_ANDROID(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID(const std::string& value);
    static void SetVUNGLE_APP_ID_IOS(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_ID_IOS(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_BANNER_ID_IOS(const std::string& value);
    static void SetVUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_IOS(const std::string& value);
    static void SetADCOLONY_APP_ID_ANDROID(const std::string& value);
    static void SetADCOLONY_APP_ID_IOS(const std::string& value);
    static void SetADCOLONY_APP_ZONE_ID_ANDROID(const std::string& value);
    static void SetADCOLONY_APP_ZONE_ID_IOS(const std::string& value);
    static void SetAPPLOVIN_BANNER_ADUNIT_ID_ANDROID(const std::string& value);
    static void SetAPPLOVIN_INTERSTETIAL_ADUNIT_ID_ANDROID(const std::string& value);
    static void SetAPPLOVIN_REWARDED_ADUNIT_ID_ANDROID(const std::string& value);
    static void SetAPPLOVIN_BANNER_ADUNIT_ID_IOS(const std::string& value);
    static void SetAPPLOVIN_INTERSTETIAL_ADUNIT_ID_IOS(const std::string& value);
    static void SetAPPLOVIN_REWARDED_ADUNIT_ID_IOS(const std::string& value);
    static void SetIOS_APP_ID(const std::string& value);
    static void SetFLURRY_API_IOS(const std::string& value);
    static void SetUNITY_ADS_IOS(const std::string& value);
    static void SetAD_UNIT_ID_IOS(const std::string& value);
    static void SetAD_UNIT_ID_INTERSTETIAL_IOS(const std::string& value);
    static void SetUNITY_PROJECT_ID_IOS(const std::string& value);
    static void SetGOOGLE_ANALYTICS_TRACKER_ID_IOS(const std::string& value);
    static void SetGOOGLE_ANALYTICS_TRACKER_ID_ANDROID(const std::string& value);

    // Copies BrandName, FB_URL, Twitter_URL, GPlus_URL, Instagram_URL, MoreAppsURL_iOS,
    // MoreAppURL_Android and AppLovinAppID into Instance().Brand; Youtube_URL is left as it is.
    // `brand` may be Instance().Brand itself.
    static void SetApplicationBrand(const ApplicationBrand& brand);
    // The same on `runtime`'s instance.
    static void SetApplicationBrand(engine::Runtime& runtime, const ApplicationBrand& brand);

    // Marks the asset as changed for the editor; the running game has no editor, so nothing happens.
    static void DirtyEditor();

    // False for a text field that is empty or still holds its own name (the placeholder a fresh
    // asset gets, "ANDROID_PACKAGE" for ANDROID_PACKAGE): such a value names nothing.
    static bool IsSet(std::string_view field, std::string_view value);

    // Every text field (2 to 36 without AD_SHOW_DELAY) by name, in declaration order.
    static const std::vector<std::pair<const char*, std::string KIROSettings::*>>& TextFields();
    // The fields of ApplicationBrand by name, in declaration order.
    static const std::vector<std::pair<const char*, std::string ApplicationBrand::*>>& BrandFields();
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/ProductInfo.h"
#include "game/shell/SelectionScreenButtonsType.h"
#include "game/shell/vSyncCountType.h"

namespace engine {
class Runtime;
}

namespace game {

// The game's own tuning: products, frame pacing, level count, level-selection layout, daily-reward
// rules and the main-menu scene. Loaded from the resource "GameplaySettings" on first use and kept
// for the process; a missing or mistyped resource silently gives the defaults below. The static
// accessors read the current runtime's asset.
class KIROGameplaySettings {
public:
    static constexpr const char* cbSettingsAssetName = "GameplaySettings";
    static constexpr const char* cbSettingsPath = "KIROAds/KIROAdsEditorUI/Resources";
    static constexpr const char* cbSettingsAssetExtension = ".asset";
    // The "type" a settings resource must carry to be read as this asset.
    static constexpr const char* kTypeName = "KIROGameplaySettings";

    // Kept in runtime.Process<State>(): one asset per process.
    struct State {
        std::unique_ptr<KIROGameplaySettings> instance;
    };

    std::vector<ProductInfo> Products;
    vSyncCountType vSync = vSyncCountType::DontvSync;
    // Frames per second; 0 or less asks for the platform's default. A positive rate read from the
    // asset is clamped to kMinTargetFrameRate..kMaxTargetFrameRate with a warning.
    int TargetFrameRate = 60;
    static constexpr int kMinTargetFrameRate = 10;
    static constexpr int kMaxTargetFrameRate = 240;
    static constexpr int kMaxTotalLevels = 1000;
    static constexpr float kMaxHoursToCheckBeforeNextReward = 24.0f * 366.0f;
    // Clamped to 1..kMaxTotalLevels with a warning.
    int TotalLevels = 10;
    SelectionScreenButtonsType ButtonsTypeInLevelSelection = SelectionScreenButtonsType::SimpleButtons;
    int ButtonsTypeInLevelSelectionIndex = 0;
    bool AlwaysShowDailyRewardOnStart = false;
    // Hours; clamped to 0..kMaxHoursToCheckBeforeNextReward with a warning.
    float HoursToCheckBeforeNextReward = 24.0f;
    bool DailyRewards = true;
    std::string MAIN_MENU_NAME = "MainMenu";

    // Loads on first use. Fields of the resource that have the wrong kind are logged and keep
    // their defaults. Without a current runtime: a default asset that no resource backs.
    static KIROGameplaySettings& Instance();
    static KIROGameplaySettings& Instance(engine::Runtime& runtime);

    // Products with their counts refreshed from the current runtime's store.
    static std::vector<ProductInfo>& getProducts();
    static int getTargetFrameRate();
    static int getvSyncType();
    static int getTotalNoOfLevels();
    static int getButtonsTypeInLevelSelectionIndex();
    static bool getAlwaysShowDailyRewardOnStart();
    static float getHoursToCheckBeforeNextReward();
    static bool getDailyRewardsAllowed();
    static std::string getMAIN_MENU_NAME();

    // Settings editor only; the change lasts until the end of the run.
    static void SetSelectionScreenButtonsType(SelectionScreenButtonsType type);
    static void SetMAIN_MENU_NAME(const std::string& id);
    static void RefreshProductIds();
    static void DirtyEditor();
};

}  // namespace game

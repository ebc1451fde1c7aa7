#include "game/menus/MenusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/CellGrid.h"
#include "game/menus/CoinsDiamondsDisplayCount.h"
#include "game/menus/DailyRewardDialogueHandler.h"
#include "game/menus/DailyRewardUI.h"
#include "game/menus/DailyRewardsHandler.h"
#include "game/menus/Garage.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/MenuCameras.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/MenuSettings.h"
#include "game/menus/OrientationLayout.h"
#include "game/menus/ProductSceneHandler.h"
#include "game/menus/ProductsPurchaseHandler.h"
#include "game/menus/RandomCardGiftGenerator.h"
#include "game/menus/SelectionSceneButtons.h"
#include "game/menus/StoreSceneHandler.h"
#include "game/menus/WatchVideoGetCoins.h"

namespace game {

void RegisterMenusTypes(engine::TypeRegistry& registry) {
    registry.Register<SelectionSceneButtons>("SelectionSceneButtons")
        .Message("LevelDidSelected", &SelectionSceneButtons::LevelDidSelected)
        .Message("NextButtonPressed", &SelectionSceneButtons::NextButtonPressed)
        .Message("BackButtonPress", &SelectionSceneButtons::BackButtonPress)
        .Message("StoreButtonPressed", &SelectionSceneButtons::StoreButtonPressed)
        .Message("ProductsPurchaseButtonPressed", &SelectionSceneButtons::ProductsPurchaseButtonPressed);
    registry.Register<OrientationLayout>("OrientationLayout");
    registry.Register<LevelSelectionButton>("LevelSelectionButton")
        .Message("LockButton", &LevelSelectionButton::LockButton)
        .Message("UnlockButton", &LevelSelectionButton::UnlockButton);
    registry.Register<MainMenuButtons>("MainMenuButtons")
        .Message("StartButtonPressed", &MainMenuButtons::StartButtonPressed)
        .Message("StoreButtonPressed", &MainMenuButtons::StoreButtonPressed)
        .Message("ProductsPurchaseButtonPressed", &MainMenuButtons::ProductsPurchaseButtonPressed)
        .Message("ShowGameCompleteAd", &MainMenuButtons::ShowGameCompleteAd)
        .Message("CloseRateUs", &MainMenuButtons::CloseRateUs)
        .Message("MoreAppsButtonClick", &MainMenuButtons::MoreAppsButtonClick)
        .Message("RateUsButtonClick", &MainMenuButtons::RateUsButtonClick)
        .Message("PrivacyPolicyButtonPress", &MainMenuButtons::PrivacyPolicyButtonPress)
        .Message("MoreAppsCBButtonClick", &MainMenuButtons::MoreAppsCBButtonClick)
        .Message("FBButtonClick", &MainMenuButtons::FBButtonClick)
        .Message("TwitterButtonClick", &MainMenuButtons::TwitterButtonClick)
        .Message("GPlusButtonClick", &MainMenuButtons::GPlusButtonClick)
        .Message("YoutubeButtonClick", &MainMenuButtons::YoutubeButtonClick)
        .Message("InstaButtonClick", &MainMenuButtons::InstaButtonClick);
    registry.Register<MainMenuSceneHandler>("MainMenuSceneHandler")
        .Message("StartButtonPressed", &MainMenuSceneHandler::StartButtonPressed)
        .Message("GarageButtonPressed", &MainMenuSceneHandler::GarageButtonPressed)
        .Message("BackToMMPressed", &MainMenuSceneHandler::BackToMMPressed)
        .Message("CompanyProfileButtonPressed", &MainMenuSceneHandler::CompanyProfileButtonPressed)
        .Message("PlayBtnPressed", &MainMenuSceneHandler::PlayBtnPressed)
        .Message("BackToMainMenu", &MainMenuSceneHandler::BackToMainMenu)
        .Message("SettingsBtnPressed", &MainMenuSceneHandler::SettingsBtnPressed)
        .Message("closeSettings", &MainMenuSceneHandler::closeSettings)
        .Message("UI_Controls", &MainMenuSceneHandler::UI_Controls)
        .Message("SteeringControls", &MainMenuSceneHandler::SteeringControls)
        .Message("AccelerometerControls", &MainMenuSceneHandler::AccelerometerControls)
        .Message("SoundSettings", &MainMenuSceneHandler::SoundSettings)
        .Message("StartGamePlay", &MainMenuSceneHandler::StartGamePlay)
        .Message("LevelSelectionPressed", &MainMenuSceneHandler::LevelSelectionPressed)
        .Message("BackToVehicleSelection", &MainMenuSceneHandler::BackToVehicleSelection)
        .Message("BackToStartingScreen", &MainMenuSceneHandler::BackToStartingScreen)
        .Message("SelectLevel", &MainMenuSceneHandler::SelectLevel)
        .Message("WatchVideoAd", &MainMenuSceneHandler::WatchVideoAd)
        .Message("GameControls", &MainMenuSceneHandler::GameControls);
    registry.Register<SettingController>("SettingController")
        .Message("SoundOnBtn", &SettingController::SoundOnBtn)
        .Message("SoundOffBtn", &SettingController::SoundOffBtn)
        .Message("SetQualitySettings", &SettingController::SetQualitySettings)
        .Message("Close", &SettingController::Close);
    registry.Register<QualitySettingsDropDown>("QualitySettingsDropDown")
        .Message("SetInitialValue", &QualitySettingsDropDown::SetInitialValue)
        .Message("SetValue", &QualitySettingsDropDown::SetValue)
        .Message("ResetToDefault", &QualitySettingsDropDown::ResetToDefault);
    registry.Register<CoinsDiamondsDisplayCount>("CoinsDiamondsDisplayCount");
    registry.Register<StoreSceneHandler>("StoreSceneHandler")
        .Message("StoreBackPressed", &StoreSceneHandler::StoreBackPressed);
    registry.Register<ProductSceneHandler>("ProductSceneHandler")
        .Message("StoreBackPressed", &ProductSceneHandler::StoreBackPressed);
    registry.Register<ProductsPurchaseHandler>("ProductsPurchaseHandler");
    registry.Register<CellGrid>("CellGrid");
    registry.Register<WatchVideoGetCoins>("WatchVideoGetCoins")
        .Message("WatchVideoAndGetCoins", &WatchVideoGetCoins::WatchVideoAndGetCoins);
    registry.Register<DailyRewardsHandler>("DailyRewardsHandler")
        .Message("ShowDailyRewardScreenButtonPressed", &DailyRewardsHandler::ShowDailyRewardScreenButtonPressed);
    registry.Register<DailyRewardDialogueHandler>("DailyRewardDialogueHandler")
        .Message("CloseButtonPressed", &DailyRewardDialogueHandler::CloseButtonPressed)
        .Message("ClaimDailyReward", &DailyRewardDialogueHandler::ClaimDailyReward);
    registry.Register<DailyRewardUI>("DailyRewardUI");
    registry.Register<RandomCardGiftGenerator>("RandomCardGiftGenerator")
        .Message("GiveRandomGiftWithSelectedLevel", &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel)
        .Message("GiftMessage", &RandomCardGiftGenerator::GiftMessage);
    registry.Register<VehicleSpecifications>("VehicleSpecifications");
    registry.Register<VehicleLockController>("VehicleLockController")
        .Message("Unlock", &VehicleLockController::Unlock);
    registry.Register<VehiclesController>("VehiclesController")
        .Message("SelectVehicle", &VehiclesController::SelectVehicle)
        .Message("NextVehicle", &VehiclesController::NextVehicle)
        .Message("PreviousVehicle", &VehiclesController::PreviousVehicle)
        .Message("ShowVehicles", &VehiclesController::ShowVehicles)
        .Message("SelectOrBuy", &VehiclesController::SelectOrBuy)
        .Message("PurchaseVehicle", &VehiclesController::PurchaseVehicle)
        .Message("Ok_NotEnoughCoins", &VehiclesController::Ok_NotEnoughCoins)
        .Message("CancelBtnPressed", &VehiclesController::CancelBtnPressed)
        .Message("NextBtnPressed", &VehiclesController::NextBtnPressed);
    registry.Register<DragMouseOrbitDefault>("DragMouseOrbitDefault");
    registry.Register<CamMovement>("CamMovement");
    registry.Register<TogleHandler>("TogleHandler");
    registry.Register<SliderValueText>("SliderValueText");
    registry.Register<MainMenuHandler>("MainMenuHandler")
        .Message("TestIconAdShow", &MainMenuHandler::TestIconAdShow)
        .Message("LoadAdsTestSceneWithLoadingScreen", &MainMenuHandler::LoadAdsTestSceneWithLoadingScreen);
}

}  // namespace game

/*
 * Binds the menu behaviours to the text names by which the type registry knows them, and binds
 * message names to their methods. RegisterMenusTypes makes one Register call per class and chains
 * a Message call for each method that can be reached by name. The C++ compiler checks the classes
 * and method pointers, but not the strings, so a wrong string still builds. A new menu behaviour
 * needs its header included above and its own Register call here.
 */
#include "game/menus/MenusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/menus/CellGrid.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CoinsDiamondsDisplayCount.h"
#include "game/menus/ColorCustomisation.h"
#include "game/menus/CompanyInfo.h"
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
#include "game/menus/SelectionScreens.h"
#include "game/menus/StoreSceneHandler.h"
#include "game/menus/VehicleSelectionGP.h"
#include "game/menus/WatchVideoGetCoins.h"

namespace game {

void RegisterMenusTypes(engine::TypeRegistry& registry) {
    // Message calls apply to the type registered at the head of their chain, so a new one must go
    // before the semicolon that ends that type's statement.
    registry.Register<SelectionSceneButtons>("SelectionSceneButtons")
        .Message("LevelDidSelected", &SelectionSceneButtons::LevelDidSelected)
        .Message("NextButtonPressed", &SelectionSceneButtons::NextButtonPressed)
        .Message("BackButtonPress", &SelectionSceneButtons::BackButtonPress)
        .Message("StoreButtonPressed", &SelectionSceneButtons::StoreButtonPressed)
        .Message("ProductsPurchaseButtonPressed", &SelectionSceneButtons::ProductsPurchaseButtonPressed);
    // Registered without messages: the class is known by name, but none of its methods is offered
    // by name here.
    registry.Register<OrientationLayout>("OrientationLayout");
    registry.Register<LevelSelectionButton>("LevelSelectionButton")
        .Message("LockButton", &LevelSelectionButton::LockButton)
        .Message("UnlockButton", &LevelSelectionButton::UnlockButton);
    // StartButtonPressed also appears under MainMenuSceneHandler, and StoreButtonPressed under
    // SelectionSceneButtons. Each is bound to its own class's method, so changing one leaves the
    // others alone.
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
    // Start is the one public method left out. Private helpers such as Show and ChooseControls
    // cannot be named here, so buttons reach them through the public handlers. UI_Controls,
    // SteeringControls and AccelerometerControls take no argument because each fixes its own mode,
    // 0, 1 or 2. SelectLevel is the one message of this type with an argument, the level counted
    // from 0, so the first level is 0 and not 1.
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
    // SoundOnBtn and SoundOffBtn each set a fixed state, so repeating one changes nothing, unlike
    // SoundSettings above, which flips the state on every call. SetQualitySettings takes the
    // choice 0 to 2, not the engine level: sending 1 sets engine level 3, while sending 3 does
    // nothing.
    registry.Register<SettingController>("SettingController")
        .Message("SoundOnBtn", &SettingController::SoundOnBtn)
        .Message("SoundOffBtn", &SettingController::SoundOffBtn)
        .Message("SetQualitySettings", &SettingController::SetQualitySettings)
        .Message("Close", &SettingController::Close);
    // SetValue takes no argument since it reads the drop-down's current value, so it has to arrive
    // after the control has changed. SetInitialValue goes the other way, from the store to the
    // control, and ResetToDefault puts the control on option 1 and stores that.
    registry.Register<QualitySettingsDropDown>("QualitySettingsDropDown")
        .Message("SetInitialValue", &QualitySettingsDropDown::SetInitialValue)
        .Message("SetValue", &QualitySettingsDropDown::SetValue)
        .Message("ResetToDefault", &QualitySettingsDropDown::ResetToDefault);
    registry.Register<CoinsDiamondsDisplayCount>("CoinsDiamondsDisplayCount");
    // This type and ProductSceneHandler share the message name StoreBackPressed, but each binds
    // its own method.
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
    // SelectOrBuy and PurchaseVehicle are separate entries for separate methods; SelectVehicle,
    // NextVehicle and PreviousVehicle are likewise bound one by one.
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
    registry.Register<LockControllerGP>("LockControllerGP").Message("Purchased", &LockControllerGP::Purchased);
    registry.Register<VehicleContentHandlerGP>("VehicleContentHandlerGP")
        .Message("InitContent", &VehicleContentHandlerGP::InitContent)
        .Message("RefreshIgnorePurchase", &VehicleContentHandlerGP::RefreshIgnorePurchase);
    // The strings repeat the methods' exact spelling and case, as in closeDailogue. Respelling a
    // string changes the name a sender has to use, while renaming just the method leaves that name
    // as it was.
    registry.Register<VehicleSelectionGP>("VehicleSelectionGP")
        .Message("YES", &VehicleSelectionGP::YES)
        .Message("selectVehicle", &VehicleSelectionGP::selectVehicle)
        .Message("closeDailogue", &VehicleSelectionGP::closeDailogue);
    // This is the behaviour class; the VehicleSelection member of MainMenuSceneHandler is a panel
    // reference that happens to share the name. The message vehicleSelection differs from the type
    // name just by its first letter's case.
    registry.Register<VehicleSelection>("VehicleSelection")
        .Message("vehicleSelection", &VehicleSelection::vehicleSelection)
        .Message("RestartFromVS", &VehicleSelection::RestartFromVS)
        .Message("BackFromVS", &VehicleSelection::BackFromVS);
    registry.Register<CarSelection>("CarSelection")
        .Message("selectCar", &CarSelection::selectCar)
        .Message("showSelectCarWindow", &CarSelection::showSelectCarWindow)
        .Message("backFromSelection", &CarSelection::backFromSelection);
    registry.Register<MySelectionScreenManager>("MySelectionScreenManager")
        .Message("modeSelection", &MySelectionScreenManager::modeSelection)
        .Message("MoreAppsButtonPress", &MySelectionScreenManager::MoreAppsButtonPress)
        .Message("BackClick", &MySelectionScreenManager::BackClick)
        .Message("PlayClick", &MySelectionScreenManager::PlayClick)
        .Message("NextClick", &MySelectionScreenManager::NextClick);
    registry.Register<ComingSoonVehicle>("ComingSoonVehicle");
    registry.Register<CharacterSelection>("CharacterSelection")
        .Message("NextCharacter", &CharacterSelection::NextCharacter)
        .Message("PreviousCharacter", &CharacterSelection::PreviousCharacter)
        .Message("SelectCharacter", &CharacterSelection::SelectCharacter)
        .Message("hideBlackOut", &CharacterSelection::hideBlackOut)
        .Message("BackClicked", &CharacterSelection::BackClicked);
    // Close and closeCompanyScreen are two messages for two methods, and the MM_ names are bound
    // apart from the plain logo and avatar ones, so a button has to name the exact one it means.
    registry.Register<CompanyInfo>("CompanyInfo")
        .Message("RememberCompanyInfo", &CompanyInfo::RememberCompanyInfo)
        .Message("CompanyStats", &CompanyInfo::CompanyStats)
        .Message("EditButtonPressed", &CompanyInfo::EditButtonPressed)
        .Message("closeCompanyScreen", &CompanyInfo::closeCompanyScreen)
        .Message("ChooseAvatar", &CompanyInfo::ChooseAvatar)
        .Message("ChooseLogo", &CompanyInfo::ChooseLogo)
        .Message("LogoSelectionButtonPressed", &CompanyInfo::LogoSelectionButtonPressed)
        .Message("AvatarSelectionButtonPressed", &CompanyInfo::AvatarSelectionButtonPressed)
        .Message("MM_LogoSelectionButtonPressed", &CompanyInfo::MM_LogoSelectionButtonPressed)
        .Message("MM_AvatarSelectionButtonPressed", &CompanyInfo::MM_AvatarSelectionButtonPressed)
        .Message("SelectLogo", &CompanyInfo::SelectLogo)
        .Message("SelectAvatar", &CompanyInfo::SelectAvatar)
        .Message("OnEndEditString_CompanyName", &CompanyInfo::OnEndEditString_CompanyName)
        .Message("OnEndEditString_DriverName", &CompanyInfo::OnEndEditString_DriverName)
        .Message("Close", &CompanyInfo::Close)
        .Message("CompanyProfilePressed", &CompanyInfo::CompanyProfilePressed)
        .Message("AllBusSettings", &CompanyInfo::AllBusSettings)
        .Message("LogoSettings", &CompanyInfo::LogoSettings);
    registry.Register<UI_ColorSelector>("UI_ColorSelector").Message("SetColor", &UI_ColorSelector::SetColor);
    registry.Register<UI_ColorApply>("UI_ColorApply")
        .Message("SetButtonColor", &UI_ColorApply::SetButtonColor)
        .Message("SetImageColor", &UI_ColorApply::SetImageColor)
        .Message("SetTextColor", &UI_ColorApply::SetTextColor);
    // The cast picks the form of ColorSelected that takes one int and returns nothing. Where a
    // method is overloaded, its bare name does not tell a template which form to bind.
    registry.Register<ColorPick>("ColorPick").Message("ColorSelected", static_cast<void (ColorPick::*)(int)>(&ColorPick::ColorSelected));
    registry.Register<ColorRandom>("ColorRandom");
    registry.Register<RandomTextures>("RandomTextures").Message("RandomTexturesOn", &RandomTextures::RandomTexturesOn);
    // This and CamMovement need no messages: MainMenuSceneHandler finds them on its camera by type
    // and switches them by enabling and disabling.
    registry.Register<DragMouseOrbitDefault>("DragMouseOrbitDefault");
    registry.Register<CamMovement>("CamMovement");
    // Works without messages because its Update polls the toggle.
    registry.Register<TogleHandler>("TogleHandler");
    // Refresh is not offered as a message, so a screen that follows the slider has to call it from
    // C++; otherwise the text is renewed when it is enabled.
    registry.Register<SliderValueText>("SliderValueText");
    // LoadScene, which needs a scene name, is not offered as a message; just the variant with a
    // fixed scene is. TestIconAdShow sent by name does the same as at Start: it shows the ad if
    // the facade is ready, or checks again after one second.
    registry.Register<MainMenuHandler>("MainMenuHandler")
        .Message("TestIconAdShow", &MainMenuHandler::TestIconAdShow)
        .Message("LoadAdsTestSceneWithLoadingScreen", &MainMenuHandler::LoadAdsTestSceneWithLoadingScreen);
}

}  // namespace game

#pragma once

namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kMainMenuSceneName = "MainMenu";
inline constexpr const char* kLevelSelectionSceneName = "LevelSelection";
inline constexpr const char* kStoreSceneName = "Store";
inline constexpr const char* kProductPurchaseSceneName = "ProductPurchase";
inline constexpr const char* kGamePlaySceneName = "GamePlay";
inline constexpr const char* kGarageSceneName = "Garage";
inline constexpr const char* kCharacterSelectionSceneName = "CharacterSelection";
inline constexpr const char* kWaterSceneName = "Water";
inline constexpr const char* kTestGroundSceneName = "TestGround";
inline constexpr const char* kUiShowcaseSceneName = "UiShowcase";
inline constexpr const char* kMainMenuPanelsSceneName = "MainMenuPanels";
inline constexpr const char* kAdsTestSceneName = "AdsTest";

// One builder per scene, registered under the scene's name by RegisterContent.
void BuildStartScene(engine::Scene& scene);
// "KIROInGameLoadingAnimated": loads the scene named in "KIROSceneToLoadName" with a progress bar.
void BuildLoadingScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
// The menu in one scene: title screen, main panel, vehicle and level panels, settings and company
// profile over the depot yard, shown and hidden by MainMenuSceneHandler.
void BuildMainMenuPanelsScene(engine::Scene& scene);
void BuildLevelSelectionScene(engine::Scene& scene);
void BuildStoreScene(engine::Scene& scene);
void BuildProductPurchaseScene(engine::Scene& scene);
void BuildGamePlayScene(engine::Scene& scene);
// The showroom: the level's vehicles on a turntable under an orbiting camera, bought and chosen.
void BuildGarageScene(engine::Scene& scene);
// The driver picker: the drivers on podiums, the chosen one by the van, then the way to play.
void BuildCharacterSelectionScene(engine::Scene& scene);
// A water surface with the mirror reflection, the screenshot rig on the main camera and the frame counter.
void BuildWaterScene(engine::Scene& scene);

// Buttons for every ad facade operation, the Unity Ads test buttons, the publisher's dialogues and
// the rating prompt on demand, the more-apps panel and a status line; for checking the ad set-up.
void BuildAdsTestScene(engine::Scene& scene);

// Every styled control kind, an animated view, the fade banner, a pulsing badge and the icon browser.
void BuildUiShowcaseScene(engine::Scene& scene);

// The vehicles' proving ground: flat ground, ramp, 5 degree slope, walls, a parking-bay trigger,
// one package-driven and one keyboard-driven car.
void BuildTestGroundScene(engine::Scene& scene);
// The same with `packageVehicles` package-driven cars in all (at least the player's).
void BuildTestGroundWithVehicles(engine::Scene& scene, int packageVehicles);

}  // namespace content

/*
 * Prepares a runtime so that the game's scenes can be opened by name. The behaviour types go into
 * the runtime's type registry, style sprites, animator controllers and UI art go to the runtime
 * itself, and the scene manager gets pairs of a name and a builder function. A listener then
 * checks every scene the manager reports as loaded, whichever builder made it.
 */
#include "content/Content.h"

#include "content/scenes/Scenes.h"
#include "content/scenes/UiArt.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiPlacementCheck.h"
#include "game/ads/mediation/AdsMediationTypes.h"
#include "game/ads/services/AdsServicesTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/ShellTypes.h"
#include "game/play/PlayTypes.h"
#include "game/ui/animation/UiAnimationTypes.h"
#include "game/ui/effects/UiEffectsTypes.h"
#include "game/ui/sound/UiSoundTypes.h"
#include "game/ui/style/KIROUIAnimatorControllers.h"
#include "game/ui/style/KIROUISprites.h"
#include "game/ui/style/UiStyleTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/traffic/TrafficTypes.h"
#include "game/world/WorldTypes.h"

namespace content {

void RegisterContent(engine::Runtime& runtime) {
    game::RegisterShellTypes(runtime.Types());
    game::RegisterUiEffectsTypes(runtime.Types());
    game::RegisterUiSoundTypes(runtime.Types());
    game::RegisterMenusTypes(runtime.Types());
    game::RegisterUiStyleTypes(runtime.Types());
    game::RegisterUiAnimationTypes(runtime.Types());
    // These two take the whole runtime, unlike the type lists around them, which need only its
    // type registry.
    game::RegisterStyleSprites(runtime);
    game::RegisterStyleAnimatorControllers(runtime);
    game::RegisterAdsMediationTypes(runtime.Types());
    game::RegisterAdsServicesTypes(runtime.Types());
    game::RegisterWorldTypes(runtime.Types());
    game::RegisterVehicleTypes(runtime.Types());
    game::RegisterTrafficTypes(runtime.Types());
    game::RegisterPlayTypes(runtime.Types());

    RegisterUiArt(runtime);

    // Builders are passed as functions and not called here, so this list makes no scene objects
    // itself. A caller opens a scene with the same constant it is registered under, so a new scene
    // needs its line here before LoadScene can be given its name.
    engine::SceneManager& scenes = runtime.Scenes();
    scenes.Register(kStartSceneName, BuildStartScene);
    // This name is declared by KIROApplication in the game code, not by the content namespace like
    // the others.
    scenes.Register(game::KIROApplication::kLoadingSceneName, BuildLoadingScene);
    scenes.Register(kMainMenuSceneName, BuildMainMenuScene);
    scenes.Register(kMainMenuPanelsSceneName, BuildMainMenuPanelsScene);
    scenes.Register(kLevelSelectionSceneName, BuildLevelSelectionScene);
    scenes.Register(kStoreSceneName, BuildStoreScene);
    scenes.Register(kProductPurchaseSceneName, BuildProductPurchaseScene);
    scenes.Register(kGamePlaySceneName, BuildGamePlayScene);
    scenes.Register(kGarageSceneName, BuildGarageScene);
    scenes.Register(kCharacterSelectionSceneName, BuildCharacterSelectionScene);
    scenes.Register(kWaterSceneName, BuildWaterScene);
    scenes.Register(kTestGroundSceneName, BuildTestGroundScene);
    scenes.Register(kUiShowcaseSceneName, BuildUiShowcaseScene);
    scenes.Register(kAdsTestSceneName, BuildAdsTestScene);
    // A graphic built without its rectangle would silently never show.
    scenes.AddSceneLoadedListener([](engine::Scene& scene) { engine::ReportGraphicsWithoutRect(scene); });
}

}  // namespace content

/*
 * Enters the shell's behaviours in the engine's type registry, each under a string equal to its
 * class name. Methods that are to be reachable by name are chained on with Message, again under
 * their own names. Start and Update are not listed, being virtual overrides of Behaviour. The
 * compiler does not compare the strings with the classes, so renaming a class or method leaves its
 * string as it was, and whatever looks it up by name depends on that string.
 */
#include "game/shell/ShellTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/shell/ProductUI.h"
#include "game/shell/ASyncSceneLoader.h"
#include "game/shell/BackHandler.h"
#include "game/shell/ExitButtonGameplayHandler.h"
#include "game/shell/ExitButtonMainMenuHandler.h"
#include "game/shell/FirstTimeSceneLoad.h"
#include "game/shell/GamePlaySceneBackHandler.h"
#include "game/shell/KIROInGameLoading.h"
#include "game/shell/KIROStartLoading.h"
#include "game/shell/LoadCustomSceneOnStart.h"
#include "game/shell/LoadCustomSceneOnStartWithSceneName.h"
#include "game/shell/LoadingAnimationSelector.h"
#include "game/shell/LoadingSpin.h"
#include "game/shell/MainMenuBackHandler.h"
#include "game/shell/PersistanceStoragePath.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SelectionScreenBackHandler.h"
#include "game/shell/_GameSaveLoad.h"

namespace game {

void RegisterShellTypes(engine::TypeRegistry& registry) {
    registry.Register<KIROInGameLoading>("KIROInGameLoading");
    // The two purchase methods of ProductUI are empty and get no message.
    registry.Register<ProductUI>("ProductUI");
    registry.Register<KIROStartLoading>("KIROStartLoading");
    // The loading starters call this method directly in C++; the message makes it reachable by
    // name as well.
    registry.Register<ASyncSceneLoader>("ASyncSceneLoader")
        .Message("DemoSceneLoadAsync", &ASyncSceneLoader::DemoSceneLoadAsync);
    registry.Register<LoadCustomSceneOnStart>("LoadCustomSceneOnStart");
    registry.Register<LoadCustomSceneOnStartWithSceneName>("LoadCustomSceneOnStartWithSceneName");
    registry.Register<LoadingAnimationSelector>("LoadingAnimationSelector")
        .Message("Finalize", &LoadingAnimationSelector::Finalize);
    registry.Register<LoadingSpin>("LoadingSpin")
        .Message("GamePlayLoading", &LoadingSpin::GamePlayLoading)
        .Message("MainMenuLoading", &LoadingSpin::MainMenuLoading);
    // Like DemoSceneLoadAsync, this message takes the scene name as its argument.
    registry.Register<SceneLoader>("SceneLoader").Message("LoadScene", &SceneLoader::LoadScene);
    registry.Register<FirstTimeSceneLoad>("FirstTimeSceneLoad");
    registry.Register<BackHandler>("BackHandler");
    registry.Register<SelectionScreenBackHandler>("SelectionScreenBackHandler");
    // Only the exit button's method needs a name here, because OnBackKey is called from Update.
    registry.Register<MainMenuBackHandler>("MainMenuBackHandler")
        .Message("GameExitButtonPressed", &MainMenuBackHandler::GameExitButtonPressed);
    registry.Register<GamePlaySceneBackHandler>("GamePlaySceneBackHandler");
    // The main menu handler below uses the same two message names; they stay apart because each
    // pair is registered on its own type.
    registry.Register<ExitButtonGameplayHandler>("ExitButtonGameplayHandler")
        .Message("ExitGameplayYesPressed", &ExitButtonGameplayHandler::ExitGameplayYesPressed)
        .Message("ExitGameplayNoPressed", &ExitButtonGameplayHandler::ExitGameplayNoPressed);
    registry.Register<ExitButtonMainMenuHandler>("ExitButtonMainMenuHandler")
        .Message("ExitGameplayYesPressed", &ExitButtonMainMenuHandler::ExitGameplayYesPressed)
        .Message("ExitGameplayNoPressed", &ExitButtonMainMenuHandler::ExitGameplayNoPressed);
    registry.Register<_GameSaveLoad>("_GameSaveLoad");
    registry.Register<PersistanceStoragePath>("PersistanceStoragePath");
}

}  // namespace game

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ExitButtonGameplayHandler.h"
#include "game/shell/GamePlaySceneBackHandler.h"
#include "game/shell/PersistanceStoragePath.h"
#include "game/shell/_GameSaveLoad.h"

namespace content {

namespace {

engine::Template LevelExitDialogue() {
    return engine::Template("LevelExitDialogue", [](engine::SceneObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        engine::Ref<game::ExitButtonGameplayHandler> handler =
            root.AddComponent<game::ExitButtonGameplayHandler>();
        parts::Label(root, "Question", "Leave this level and go back to the main menu?");
        parts::Button(root, "YesButton", "Yes", [handler] {
            if (handler) handler->ExitGameplayYesPressed();
        });
        parts::Button(root, "NoButton", "No", [handler] {
            if (handler) handler->ExitGameplayNoPressed();
        });
    });
}

}  // namespace

void BuildGamePlayScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Hiden);
    engine::SceneObject& canvas = parts::Canvas(scene);
    parts::Label(canvas, "SceneLabel", "Game Play", 40);

    engine::SceneObject* player = scene.CreateObject("Player");
    player->SetTag("Player");
    player->GetTransform().SetPosition(engine::Vector3(0.0f, 0.5f, 0.0f));

    engine::SceneObject* controller = scene.CreateObject("GamePlayController");
    controller->AddComponent<game::GamePlaySceneBackHandler>()->ExitDialogue = LevelExitDialogue();

    engine::SceneObject* tools = scene.CreateObject("DeveloperTools");
    tools->AddComponent<game::_GameSaveLoad>()->_Player = player;
    tools->AddComponent<game::PersistanceStoragePath>();
}

}  // namespace content

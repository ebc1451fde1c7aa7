#include "content/scenes/AdFacadePart.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SelectionScreenBackHandler.h"

namespace content {

void BuildLevelSelectionScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Show);
    engine::SceneObject& canvas = parts::Canvas(scene);
    parts::Label(canvas, "SceneLabel", "Level Selection", 40);

    engine::SceneObject* controller = scene.CreateObject("LevelSelectionController");
    engine::Ref<game::SelectionScreenBackHandler> back =
        controller->AddComponent<game::SelectionScreenBackHandler>();
    engine::Ref<game::SceneLoader> loader = controller->AddComponent<game::SceneLoader>();

    parts::Button(canvas, "PlayButton", "Play", [loader] {
        if (loader) loader->LoadScene(kGamePlaySceneName);
    });
    parts::Button(canvas, "BackButton", "Back", [back] {
        if (back) back->OnBackKey();
    });
}

}  // namespace content

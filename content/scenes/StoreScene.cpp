#include "content/scenes/AdFacadePart.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "game/shell/BackHandler.h"

namespace content {

void BuildStoreScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Show);
    engine::SceneObject& canvas = parts::Canvas(scene);
    parts::Label(canvas, "SceneLabel", "Store", 40);

    engine::Ref<game::BackHandler> back =
        scene.CreateObject("StoreController")->AddComponent<game::BackHandler>();
    back->BackSceneName = kMainMenuSceneName;
    parts::Button(canvas, "BackButton", "Back", [back] {
        if (back) back->OnBackKey();
    });
}

}  // namespace content

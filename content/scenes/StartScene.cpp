#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "game/shell/KIROStartLoading.h"

namespace content {

void BuildStartScene(engine::Scene& scene) {
    engine::SceneObject& canvas = parts::Canvas(scene);
    parts::Label(canvas, "Title", "Depot Drive", 48);
    parts::Label(canvas, "SceneLabel", "Start");

    auto* loader = scene.CreateObject("StartLoader")->AddComponent<game::KIROStartLoading>();
    loader->SceneToLoad = kMainMenuSceneName;
}

}  // namespace content

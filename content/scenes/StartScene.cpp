#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/KIROStartLoading.h"

namespace content {

// The splash the game opens on: the menus' backdrop with the game's name, while the publisher's
// start-up runs and the main menu is on its way.
void BuildStartScene(engine::Scene& scene) {
    art::EnsureMenuArt(scene.GetRuntime());
    engine::SceneObject& canvas = parts::Canvas(scene);
    engine::SceneObject& backdrop = widgets::Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    widgets::Picture(backdrop, art::kBackdrop, engine::Color::White(), false).SetRaycastTarget(false);
    engine::SceneObject& title = widgets::Child(canvas, "Title");
    widgets::Place(title, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 110.0f});
    widgets::Title(title, "Depot Drive", widgets::TitleScale::Game);
    engine::SceneObject& label = widgets::Child(canvas, "SceneLabel");
    widgets::Place(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -50.0f}, {400.0f, 44.0f});
    widgets::StyledText(label, "Start", widgets::record::kLabel).SetAlignment(engine::TextAnchor::MiddleCenter);

    auto* loader = scene.CreateObject("StartLoader")->AddComponent<game::KIROStartLoading>();
    loader->SceneToLoad = kMainMenuSceneName;
}

}  // namespace content

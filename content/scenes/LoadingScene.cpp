#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/ASyncSceneLoader.h"
#include "game/shell/LoadCustomSceneOnStart.h"
#include "game/shell/LoadingAnimationSelector.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene) {
    engine::SceneObject& canvas = parts::Canvas(scene);

    // The loading screen starts hidden and transparent; the loader shows it and fades it in.
    engine::SceneObject* screen = scene.CreateObject("LoadingScreen", &canvas.GetTransform());
    auto* screenGroup = screen->AddComponent<engine::CanvasGroup>();
    screenGroup->SetAlpha(0.0f);
    screenGroup->SetBlocksRaycasts(false);
    auto* screenFade = screen->AddComponent<game::HDK_UIFade>();
    parts::Label(*screen, "SceneLabel", "Loading", 36);

    engine::SceneObject* bar = scene.CreateObject("LoadingBar", &screen->GetTransform());
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetSprite("LoadingBarFill");
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);

    engine::SceneObject* mask = scene.CreateObject("LoadingTextMask", &screen->GetTransform());
    mask->AddComponent<engine::Image>()->SetSprite("LoadingTextMask");
    mask->GetTransform().SetLocalScale(engine::Vector3(0.1f, 1.0f, 1.0f));

    engine::Text& percentage = parts::Label(*screen, "LoadingPercentage", "0", 28);

    engine::SceneObject* animation = scene.CreateObject("LoadingAnimation", &screen->GetTransform());
    animation->AddComponent<game::LoadingAnimationSelector>();
    engine::SceneObject* truck = scene.CreateObject("TruckIcon", &animation->GetTransform());
    truck->SetTag(game::LoadingAnimationSelector::kAnimatedIconTag);
    truck->AddComponent<engine::Image>()->SetSprite("LoadingTruck");
    screen->SetActive(false);

    // Drawn over everything until the loader fades it out.
    engine::SceneObject* cover = scene.CreateObject("BlackCover", &canvas.GetTransform());
    cover->AddComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
    cover->AddComponent<engine::Image>()->SetColor(engine::Color::Black());
    auto* coverFade = cover->AddComponent<game::HDK_UIFade>();

    engine::SceneObject* loaderObject = scene.CreateObject("Loader");
    auto* loader = loaderObject->AddComponent<game::ASyncSceneLoader>();
    loader->BlackGui = coverFade;
    loader->LoadingScreen = screenFade;
    loader->LoadingScaleImage = bar;
    loader->LoadingTextMaskImage = mask;
    loader->LoadingPercentage = &percentage;
    loaderObject->AddComponent<game::LoadCustomSceneOnStart>()->Loader = loader;
}

}  // namespace content

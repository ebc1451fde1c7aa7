/*
 * Builds the loading scene's object tree in one pass and then wires it up. A hidden screen holds
 * the backdrop, title, tip, truck icon and progress bar, and a black cover lies over it on the
 * same canvas. The loader is created last, because it is handed pointers to the fades, bar, glow
 * and percentage text made before it. Nothing is loaded here; LoadCustomSceneOnStart receives the
 * finished loader and takes over once the scene runs.
 */
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/play/RandomHelp.h"
#include "game/shell/ASyncSceneLoader.h"
#include "game/shell/LoadCustomSceneOnStart.h"
#include "game/shell/LoadingAnimationSelector.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace content {

void BuildLoadingScene(engine::Scene& scene) {
    engine::SceneObject& canvas = parts::Canvas(scene);

    // The loading screen starts hidden and transparent; the loader shows it and fades it in.
    engine::SceneObject* screen = scene.CreateObject("LoadingScreen", &canvas.GetTransform());
    screen->AddComponent<engine::RectTransform>()->Stretch();
    auto* screenGroup = screen->AddComponent<engine::CanvasGroup>();
    screenGroup->SetAlpha(0.0f);
    // Alpha does not decide whether a group catches taps, so blocking is turned off separately.
    screenGroup->SetBlocksRaycasts(false);
    auto* screenFade = screen->AddComponent<game::HDK_UIFade>();
    // The art has to be ready before the backdrop below asks for its picture by key.
    art::EnsureMenuArt(scene.GetRuntime());
    engine::SceneObject& backdrop = widgets::Child(*screen, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    widgets::Picture(backdrop, art::kBackdrop, engine::Color::White(), false).SetRaycastTarget(false);
    engine::SceneObject& title = widgets::Child(*screen, "LoadingTitle");
    widgets::Place(title, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -90.0f}, {700.0f, 80.0f});
    widgets::Title(title, "DEPOT DRIVE", widgets::TitleScale::Screen);
    engine::SceneObject& label = widgets::Child(*screen, "SceneLabel");
    widgets::Place(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -82.0f}, {400.0f, 44.0f});
    widgets::StyledText(label, "Loading", widgets::record::kHeading).SetFontSize(30);
    engine::SceneObject& tip = widgets::Child(*screen, "LoadingTip");
    // Across the screen with a margin, two lines high: the longer tips wrap on an upright phone.
    widgets::Place(tip, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 50.0f}, {900.0f, 60.0f});
    // Replaces the fixed 900-wide box with one tied to both bottom corners. The offsets leave 40
    // at the sides and run from 50 to 110 above the edge, so a 1280-wide canvas gives a tip 1200
    // wide and 60 high.
    if (auto* rect = tip.GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 0.0f});
        rect->SetOffsetMin({40.0f, 50.0f});
        rect->SetOffsetMax({-40.0f, 110.0f});
    }
    engine::Text& tipText = widgets::StyledText(tip, "", widgets::record::kLabel);
    tipText.SetFontSize(22);
    tipText.SetAlignment(engine::TextAnchor::MiddleCenter);
    // A tip at random on every loading screen; a long load cycles through the rest.
    tip.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // The tip has its own group and fade, so its text can change without fading the whole screen.
    tip.AddComponent<game::HDK_UIFade>();
    tip.AddComponent<game::RandomHelp>()->texts = {
        "Tip: every bump costs a chance. Take the corners gently!",
        "Tip: stop inside the parking bay and hold still for five seconds to park.",
        "Tip: a clean run with no damage pays the biggest bonus.",
        "Tip: watch the clock. When it says HURRY UP, head for the bay!",
        "Tip: switch the SHIELD on and the traffic keeps its distance.",
        "Tip: switch between buttons, steering wheel and tilt in the settings.",
    };

    // The truck drives above the bar; the selector shows one tagged icon.
    engine::SceneObject* animation = scene.CreateObject("LoadingAnimation", &screen->GetTransform());
    parts::Place(*animation, {0.5f, 0.5f}, {0.0f, 80.0f}, {200.0f, 120.0f});
    animation->AddComponent<game::LoadingAnimationSelector>();
    engine::SceneObject* truck = scene.CreateObject("TruckIcon", &animation->GetTransform());
    truck->AddComponent<engine::RectTransform>()->Stretch();
    truck->SetTag(game::LoadingAnimationSelector::kAnimatedIconTag);
    auto* truckImage = truck->AddComponent<engine::Image>();
    truckImage->SetSprite("LoadingTruck");
    truckImage->SetColor(engine::Color(0.93f, 0.55f, 0.13f, 1.0f));

    constexpr float kBarWidth = 640.0f;
    engine::SceneObject* track = scene.CreateObject("LoadingBarTrack", &screen->GetTransform());
    // 12 larger than the bar both ways, 652 by 44 around 640 by 32, which leaves a rim of 6 on
    // each side.
    parts::Place(*track, {0.5f, 0.5f}, {0.0f, 0.0f}, {kBarWidth + 12.0f, 44.0f});
    auto* trackImage = track->AddComponent<engine::Image>();
    trackImage->SetSprite("LoadingBarTrack");
    trackImage->SetType(engine::ImageType::Sliced);
    trackImage->SetColor(engine::Color(0.02f, 0.05f, 0.12f, 0.85f));

    engine::SceneObject* bar = scene.CreateObject("LoadingBar", &screen->GetTransform());
    parts::Place(*bar, {0.5f, 0.5f}, {0.0f, 0.0f}, {kBarWidth, 32.0f});
    auto* fill = bar->AddComponent<engine::Image>();
    fill->SetSprite("LoadingBarFill");
    // The bar keeps its full width; progress shows through the fill amount, which starts at zero.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    fill->SetColor(engine::Color(0.93f, 0.55f, 0.13f, 1.0f));

    // A glow under the bar that the loader stretches with the progress, from the bar's left end.
    engine::SceneObject* mask = scene.CreateObject("LoadingTextMask", &screen->GetTransform());
    engine::RectTransform& maskRect = parts::Place(*mask, {0.5f, 0.5f}, {-kBarWidth * 0.5f, -30.0f}, {kBarWidth, 10.0f});
    // With the pivot on the left edge, scaling in x moves just the right end. A centred pivot
    // would make the glow grow both ways.
    maskRect.SetPivot(engine::Vector2(0.0f, 0.5f));
    mask->AddComponent<engine::Image>()->SetSprite("LoadingTextMask");
    // Starts at a tenth of the width, 64 of 640 units.
    mask->GetTransform().SetLocalScale(engine::Vector3(0.1f, 1.0f, 1.0f));

    engine::SceneObject& percent = widgets::Child(*screen, "LoadingPercentage");
    // Same box as the bar and created after it, so the figures are drawn over the fill.
    widgets::Place(percent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kBarWidth, 32.0f});
    engine::Text& percentage = widgets::StyledText(percent, "0%", widgets::record::kCaption);
    percentage.SetFontSize(22);
    // Switched off once its children exist; they stay active themselves and appear together with
    // the screen.
    screen->SetActive(false);

    // Drawn over everything until the loader fades it out.
    engine::SceneObject* cover = scene.CreateObject("BlackCover", &canvas.GetTransform());
    cover->AddComponent<engine::RectTransform>()->Stretch();
    cover->AddComponent<engine::CanvasGroup>()->SetAlpha(1.0f);
    cover->AddComponent<engine::Image>()->SetColor(engine::Color::Black());
    auto* coverFade = cover->AddComponent<game::HDK_UIFade>();

    // The loader stands at the scene root, not under the screen, so hiding the screen does not
    // switch the loader off with it.
    engine::SceneObject* loaderObject = scene.CreateObject("Loader");
    auto* loader = loaderObject->AddComponent<game::ASyncSceneLoader>();
    loader->BlackGui = coverFade;
    loader->LoadingScreen = screenFade;
    loader->LoadingScaleImage = bar;
    loader->LoadingTextMaskImage = mask;
    loader->LoadingPercentage = &percentage;
    // The starter gets the loader after the fields above are filled, so it works with a complete
    // one.
    loaderObject->AddComponent<game::LoadCustomSceneOnStart>()->Loader = loader;
}

}  // namespace content

#include <string>

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/menus/SelectionSceneButtons.h"
#include "game/shell/SelectionScreenBackHandler.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using widgets::Caption;
using widgets::Child;
using widgets::Face;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

// Tiles of the level grid, in canvas units.
constexpr int kColumns = 5;
constexpr float kTile = 150.0f;
constexpr float kGap = 30.0f;

const Color kOpenFace(1.0f, 0.67f, 0.15f, 1.0f);
const Color kOpenBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kLockedFace(0.30f, 0.37f, 0.48f, 1.0f);
const Color kLockedBase(0.19f, 0.24f, 0.33f, 1.0f);
const Color kInk(1.0f, 1.0f, 1.0f, 1.0f);
const Color kMutedInk(0.72f, 0.78f, 0.86f, 1.0f);

// One level's tile: a card with the level's number when open, a padlock when locked.
void LevelTile(engine::SceneObject& grid, int level, engine::Ref<game::SelectionSceneButtons> controller) {
    const int row = level / kColumns, column = level % kColumns;
    const float width = kColumns * kTile + (kColumns - 1) * kGap;
    engine::SceneObject& o = Child(grid, "LevelButton" + std::to_string(level));
    Place(o, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f),
          Vector2(-width / 2.0f + kTile / 2.0f + column * (kTile + kGap), -row * (kTile + kGap)),
          Vector2(kTile, kTile));
    // The tile's own picture is its soft drop shadow; it also takes the taps.
    engine::SceneObject& shadow = Child(o, "Shadow");
    shadow.AddComponent<engine::RectTransform>()->Stretch(Vector2(-14.0f, -20.0f), Vector2(14.0f, 6.0f));
    Picture(shadow, art::kSoftShadow, Color(0.0f, 0.0f, 0.0f, 0.30f)).SetRaycastTarget(false);
    Picture(o, art::kCard, Color(0.0f, 0.0f, 0.0f, 0.18f));
    auto* button = o.AddComponent<engine::Button>();
    button->OnClick().AddListener([controller, level] {
        if (controller) controller->LevelDidSelected(level);
    });
    auto* marks = o.AddComponent<game::LevelSelectionButton>();
    const std::string number = std::to_string(level + 1);

    engine::SceneObject& locked = Child(o, "LevelLock" + std::to_string(level));
    locked.AddComponent<engine::RectTransform>()->Stretch();
    Picture(locked, art::kCard, kLockedBase).SetRaycastTarget(false);
    engine::SceneObject& lockedFace = Face(locked, "Face", kLockedFace);
    engine::SceneObject& padlock = Child(lockedFace, "Padlock");
    Place(padlock, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 12.0f), Vector2(64.0f, 64.0f));
    Picture(padlock, art::kLock, kMutedInk, false).SetRaycastTarget(false);
    engine::SceneObject& lockedNumber = Child(lockedFace, "Number");
    Place(lockedNumber, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 8.0f), Vector2(kTile, 34.0f));
    Caption(lockedNumber, "Caption", number, 24, kMutedInk, false);

    engine::SceneObject& open = Child(o, "LevelUnlock" + std::to_string(level));
    open.AddComponent<engine::RectTransform>()->Stretch();
    Picture(open, art::kCard, kOpenBase).SetRaycastTarget(false);
    engine::SceneObject& openFace = Face(open, "Face", kOpenFace);
    button->SetTargetGraphic(openFace.GetComponent<engine::Image>());  // only an open tile takes a press
    engine::SceneObject& word = Child(openFace, "Level");
    Place(word, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -12.0f), Vector2(kTile, 26.0f));
    Caption(word, "Caption", "LEVEL", 18, Color(1.0f, 0.95f, 0.85f, 1.0f), false);
    engine::SceneObject& big = Child(openFace, "Number");
    Place(big, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, -10.0f), Vector2(kTile, 84.0f));
    marks->t = &Caption(big, "Caption", number, 64, kInk);

    // Around the tile the player picked.
    engine::SceneObject& ring = Child(o, "LevelSelected" + std::to_string(level));
    ring.AddComponent<engine::RectTransform>()->Stretch(Vector2(-9.0f, -9.0f), Vector2(9.0f, 9.0f));
    Picture(ring, art::kRing, Color(1.0f, 0.96f, 0.70f, 1.0f)).SetRaycastTarget(false);
    ring.SetActive(false);

    marks->Lock = &locked;
    marks->UnLock = &open;
    marks->Selected = &ring;
}

}  // namespace

void BuildLevelSelectionScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Show);
    art::EnsureMenuArt(scene.GetRuntime());
    parts::MenuAudio(scene);
    engine::SceneObject& canvas = parts::Canvas(scene);

    engine::SceneObject& backdrop = Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    Picture(backdrop, art::kBackdrop, Color(1.0f, 1.0f, 1.0f, 1.0f), false).SetRaycastTarget(false);

    engine::SceneObject& title = Child(canvas, "SceneLabel");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -24.0f), Vector2(640.0f, 64.0f));
    auto* titleText = title.AddComponent<engine::Text>();
    titleText->SetText("Select Level");
    titleText->SetFontSize(46);
    titleText->SetStyle(engine::FontStyle::Bold);
    titleText->SetAlignment(engine::TextAnchor::MiddleCenter);
    titleText->SetRaycastTarget(false);
    auto* titleShadow = title.AddComponent<engine::Shadow>();
    titleShadow->SetEffectColor(Color(0.0f, 0.0f, 0.0f, 0.4f));
    titleShadow->SetEffectDistance(Vector2(0.0f, -3.0f));

    engine::SceneObject* controllerObject = scene.CreateObject("LevelSelectionController");
    controllerObject->AddComponent<game::SelectionScreenBackHandler>();  // the device back key
    auto* controller = controllerObject->AddComponent<game::SelectionSceneButtons>();
    controller->sounds = parts::SharedClickSound(scene);
    engine::Ref<game::SelectionSceneButtons> buttons = controller;

    // The grid of levels sits on a dark, rounded panel in the middle of the screen.
    const float gridWidth = kColumns * kTile + (kColumns - 1) * kGap;
    const float gridHeight = 2 * kTile + kGap;
    engine::SceneObject& panel = Child(canvas, "LevelPanel");
    Place(panel, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 6.0f),
          Vector2(gridWidth + 90.0f, gridHeight + 70.0f));
    Picture(panel, art::kCard, Color(0.02f, 0.06f, 0.14f, 0.35f)).SetRaycastTarget(false);
    engine::SceneObject& grid = Child(panel, "LevelButtons");
    Place(grid, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 4.0f),
          Vector2(gridWidth, gridHeight));
    for (int level = 0; level < game::SelectionSceneButtons::kLevelCount; ++level)
        LevelTile(grid, level, buttons);
    controller->LevelButtonStyleParents = {&grid};

    auto call = [buttons](void (game::SelectionSceneButtons::*operation)()) {
        return [buttons, operation] {
            if (buttons) (buttons.Get()->*operation)();
        };
    };
    const Color navyFace(0.22f, 0.36f, 0.58f, 1.0f), navyBase(0.13f, 0.22f, 0.38f, 1.0f);
    const Color tealFace(0.10f, 0.70f, 0.66f, 1.0f), tealBase(0.05f, 0.45f, 0.44f, 1.0f);
    const Color greenFace(0.36f, 0.80f, 0.22f, 1.0f), greenBase(0.20f, 0.52f, 0.12f, 1.0f);

    engine::Button& back = PushButton(canvas, "BackButton", "\xE2\x97\x80  BACK", 24, navyFace, navyBase,
                                      call(&game::SelectionSceneButtons::BackButtonPress));
    Place(back.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(28.0f, -22.0f),
          Vector2(170.0f, 68.0f));
    engine::Button& products = PushButton(canvas, "ProductsButton", "PRODUCTS", 24, tealFace, tealBase,
                                          call(&game::SelectionSceneButtons::ProductsPurchaseButtonPressed));
    // In the bottom corners, beside the play button: the title keeps the top to itself on any screen.
    Place(products.GetObject(), Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-28.0f, 36.0f),
          Vector2(200.0f, 68.0f));
    engine::Button& store = PushButton(canvas, "StoreButton", "STORE", 24, tealFace, tealBase,
                                       call(&game::SelectionSceneButtons::StoreButtonPressed));
    Place(store.GetObject(), Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(28.0f, 36.0f),
          Vector2(200.0f, 68.0f));

    engine::Button& next = PushButton(canvas, "NextButton", "PLAY LEVEL 1", 34, greenFace, greenBase,
                                      call(&game::SelectionSceneButtons::NextButtonPressed));
    Place(next.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 26.0f),
          Vector2(420.0f, 88.0f));
    controller->SelectedLevelText = next.GetObject().GetComponentInChildren<engine::Text>();
}

}  // namespace content

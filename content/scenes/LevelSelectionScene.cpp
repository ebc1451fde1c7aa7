/*
 * Builds the screen where the player picks a level and starts it. BuildLevelSelectionScene lays
 * down the backdrop, title, balance bar, a panel with the grid of level tiles, and the Back,
 * Products, Store and Play buttons. Their presses go to one SelectionSceneButtons controller: a
 * tile reports its level, and the other buttons each call a method of their own. Tile and panel
 * sizes come from kTile, kGap and the column counts, so they stay in step. OrientationLayout is
 * given a landscape and a portrait place for the pieces that move when the screen turns.
 */
#include <string>

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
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
#include "game/menus/OrientationLayout.h"
#include "game/menus/SelectionSceneButtons.h"
#include "game/shell/SelectionScreenBackHandler.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using widgets::Caption;
using widgets::Child;
using widgets::Face;
using widgets::IconPushButton;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

// Tiles of the level grid, in canvas units: five a row on a landscape screen, two upright.
constexpr int kColumns = 5;
constexpr int kPortraitColumns = 2;
constexpr float kTile = 150.0f;
constexpr float kGap = 30.0f;

const Color kOpenFace(1.0f, 0.67f, 0.15f, 1.0f);
const Color kOpenBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kLockedFace(0.30f, 0.37f, 0.48f, 1.0f);
const Color kLockedBase(0.19f, 0.24f, 0.33f, 1.0f);
const Color kInk(1.0f, 1.0f, 1.0f, 1.0f);
const Color kMutedInk(0.72f, 0.78f, 0.86f, 1.0f);

// Where a screen's piece goes in one orientation.
struct Spot {
    // position is measured from the anchor to the pivot, in canvas units.
    Vector2 anchor, pivot, position, size;
};

// Places `o` for the screen as it is now and records both of its places in `layout`.
void PlaceBoth(game::OrientationLayout& layout, engine::SceneObject& o, const Spot& landscape,
               const Spot& portrait) {
    engine::Ref<engine::RectTransform> rect =
        Place(o, landscape.anchor, landscape.pivot, landscape.position, landscape.size);
    // One entry goes into each list for the same piece, so the layout can move it either way when
    // the screen turns.
    layout.Landscape.push_back({rect, landscape.anchor, landscape.pivot, landscape.position, landscape.size});
    layout.Portrait.push_back({rect, portrait.anchor, portrait.pivot, portrait.position, portrait.size});
}

// The grid of `columns` tiles a row, as wide and tall as its tiles.
Vector2 GridSize(int columns) {
    // Rounds up so a part-filled last row still counts: 12 levels in 5 columns would give (12 + 4)
    // / 5 = 3 rows.
    const int rows = (game::SelectionSceneButtons::kLevelCount + columns - 1) / columns;
    // Gaps lie between tiles and not outside them: five columns are 5 x 150 + 4 x 30 = 870 wide,
    // two are 330.
    return Vector2(columns * kTile + (columns - 1) * kGap, rows * kTile + (rows - 1) * kGap);
}

// A tile's place in a grid of `columns`, from the grid's top edge.
Spot TileSpot(int level, int columns) {
    // Levels count from 0, row by row from the top left. Level 7 in five columns falls in row 1,
    // column 2, at x = -435 + 75 + 360 = 0 and y = -180, the middle of the second row; in two
    // columns it is row 3, column 1, at 90 and -540.
    const int row = level / columns, column = level % columns;
    const float width = GridSize(columns).x;
    return {Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f),
            Vector2(-width / 2.0f + kTile / 2.0f + column * (kTile + kGap), -row * (kTile + kGap)),
            Vector2(kTile, kTile)};
}

// One level's tile: a card with the level's number when open, a padlock when locked.
void LevelTile(engine::SceneObject& grid, int level, engine::Ref<game::SelectionSceneButtons> controller,
               game::OrientationLayout& layout) {
    engine::SceneObject& o = Child(grid, "LevelButton" + std::to_string(level));
    PlaceBoth(layout, o, TileSpot(level, kColumns), TileSpot(level, kPortraitColumns));
    // A soft drop shadow under the tile; the mark showing (lock or number card) takes the taps.
    engine::SceneObject& shadow = Child(o, "Shadow");
    shadow.AddComponent<engine::RectTransform>()->Stretch(Vector2(-14.0f, -20.0f), Vector2(14.0f, 6.0f));
    Picture(shadow, art::kSoftShadow, Color(0.0f, 0.0f, 0.0f, 0.30f)).SetRaycastTarget(false);
    auto* button = o.AddComponent<engine::Button>();
    // The level is captured by value, so each tile keeps its own, and the reference is tested at
    // the tap. The controller gets the zero-based level, one less than the number on the tile.
    button->OnClick().AddListener([controller, level] {
        if (controller) controller->LevelDidSelected(level);
    });
    auto* marks = o.AddComponent<game::LevelSelectionButton>();
    const std::string number = std::to_string(level + 1);

    // This mark and the open one below both fill the whole tile, so one of them should show at a
    // time; the LevelSelectionButton is handed both.
    engine::SceneObject& locked = Child(o, "LevelLock" + std::to_string(level));
    locked.AddComponent<engine::RectTransform>()->Stretch();
    Picture(locked, art::kCard, kLockedBase);
    engine::SceneObject& lockedFace = Face(locked, "Face", kLockedFace);
    engine::SceneObject& padlock = Child(lockedFace, "Padlock");
    Place(padlock, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 12.0f), Vector2(64.0f, 64.0f));
    widgets::StyledText(padlock, widgets::Glyph(grid.GetScene().GetRuntime(), "lock"), widgets::record::kIcon)
        .SetFontSize(44);
    padlock.GetComponent<engine::Text>()->SetColor(kMutedInk);
    engine::SceneObject& lockedNumber = Child(lockedFace, "Number");
    Place(lockedNumber, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 8.0f), Vector2(kTile, 34.0f));
    Caption(lockedNumber, "Caption", number, 24, kMutedInk, false);

    engine::SceneObject& open = Child(o, "LevelUnlock" + std::to_string(level));
    open.AddComponent<engine::RectTransform>()->Stretch();
    Picture(open, art::kCard, kOpenBase);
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
    // Reaches 9 beyond the tile on each side; with 30 between tiles, 21 is left before the
    // neighbouring tile.
    ring.AddComponent<engine::RectTransform>()->Stretch(Vector2(-9.0f, -9.0f), Vector2(9.0f, 9.0f));
    Picture(ring, art::kRing, Color(1.0f, 0.96f, 0.70f, 1.0f)).SetRaycastTarget(false);
    ring.SetActive(false);

    marks->Lock = &locked;
    marks->UnLock = &open;
    marks->Selected = &ring;
}

}  // namespace

// The controller is made before the tiles and buttons, since their callbacks capture a reference
// to it, and gets the grid and the Play caption once those exist. Pieces placed with PlaceBoth
// have a spot for each orientation; Back and Play use plain Place and keep one spot in both.
void BuildLevelSelectionScene(engine::Scene& scene) {
    parts::AdFacade(scene, game::BannerDisplay::Show);
    art::EnsureMenuArt(scene.GetRuntime());
    parts::MenuAudio(scene);
    engine::SceneObject& canvas = parts::Canvas(scene);

    // Made first among the canvas's pieces here, so the later ones are drawn over it.
    engine::SceneObject& backdrop = Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    Picture(backdrop, art::kBackdrop, Color(1.0f, 1.0f, 1.0f, 1.0f), false).SetRaycastTarget(false);

    // Upright, the Store and Products buttons take a row above Play and the grid turns to two columns.
    auto* layout = canvas.AddComponent<game::OrientationLayout>();
    const Vector2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), middle(0.5f, 0.5f);

    engine::SceneObject& title = Child(canvas, "SceneLabel");
    // Upright the title shifts 70 to the right and narrows to 420, away from the Back button in
    // the top left corner.
    PlaceBoth(*layout, title, {top, top, Vector2(0.0f, -24.0f), Vector2(640.0f, 64.0f)},
              {top, top, Vector2(70.0f, -24.0f), Vector2(420.0f, 64.0f)});
    widgets::Title(title, "Select Level", widgets::TitleScale::Screen);

    widgets::BalanceBar(canvas);
    engine::SceneObject* controllerObject = scene.CreateObject("LevelSelectionController");
    controllerObject->AddComponent<game::SelectionScreenBackHandler>();  // the device back key
    auto* controller = controllerObject->AddComponent<game::SelectionSceneButtons>();
    controller->sounds = parts::SharedClickSound(scene);
    engine::Ref<game::SelectionSceneButtons> buttons = controller;

    // The grid of levels sits on a dark, rounded panel in the middle of the screen.
    const Vector2 wide = GridSize(kColumns), tall = GridSize(kPortraitColumns), margin(90.0f, 70.0f);
    engine::SceneObject& panel = Child(canvas, "LevelPanel");
    // The grid's size plus 45 at each side and 35 above and below: 960 wide in landscape, 420
    // upright.
    PlaceBoth(*layout, panel, {middle, middle, Vector2(0.0f, 6.0f), wide + margin},
              {middle, middle, Vector2(0.0f, 54.0f), tall + margin});
    Picture(panel, art::kCard, Color(0.02f, 0.06f, 0.14f, 0.35f)).SetRaycastTarget(false);
    engine::SceneObject& grid = Child(panel, "LevelButtons");
    // The grid changes size along with the panel because TileSpot measures from the grid's top
    // edge; with the other orientation's height the rows would sit off the panel's middle.
    PlaceBoth(*layout, grid, {middle, middle, Vector2(0.0f, 4.0f), wide},
              {middle, middle, Vector2(0.0f, 4.0f), tall});
    for (int level = 0; level < game::SelectionSceneButtons::kLevelCount; ++level)
        LevelTile(grid, level, buttons, *layout);
    controller->LevelButtonStyleParents = {&grid};

    // Wraps a controller method for a button; the reference is tested at the click, so a late
    // click finds nothing to call.
    auto call = [buttons](void (game::SelectionSceneButtons::*operation)()) {
        return [buttons, operation] {
            if (buttons) (buttons.Get()->*operation)();
        };
    };
    const Color navyFace(0.22f, 0.36f, 0.58f, 1.0f), navyBase(0.13f, 0.22f, 0.38f, 1.0f);
    const Color tealFace(0.10f, 0.70f, 0.66f, 1.0f), tealBase(0.05f, 0.45f, 0.44f, 1.0f);
    const Color greenFace(0.36f, 0.80f, 0.22f, 1.0f), greenBase(0.20f, 0.52f, 0.12f, 1.0f);

    engine::Runtime& runtime = scene.GetRuntime();
    engine::Button& back = IconPushButton(canvas, "BackButton", widgets::Glyph(runtime, "chevron-left"), "BACK", 24,
                                          navyFace, navyBase, call(&game::SelectionSceneButtons::BackButtonPress));
    Place(back.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(28.0f, -22.0f),
          Vector2(170.0f, 68.0f));
    engine::Button& products =
        IconPushButton(canvas, "ProductsButton", widgets::Glyph(runtime, "box-open"), "PRODUCTS", 24, tealFace,
                       tealBase, call(&game::SelectionSceneButtons::ProductsPurchaseButtonPressed));
    // In the bottom corners beside Play, so the title keeps the top row to itself; upright, a row above Play.
    const Vector2 shopSize(240.0f, 68.0f);
    // Upright, Products and Store meet at the bottom middle: pivots on their facing edges and
    // offsets of 10 and -10 leave 20 between them. Play's top is at 26 + 88 = 114, so 134 leaves
    // 20 above it as well.
    PlaceBoth(*layout, products.GetObject(),
              {Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-28.0f, 36.0f), shopSize},
              {bottom, Vector2(0.0f, 0.0f), Vector2(10.0f, 134.0f), shopSize});
    engine::Button& store = IconPushButton(canvas, "StoreButton", widgets::Glyph(runtime, "cart-shopping"), "STORE",
                                           24, tealFace, tealBase, call(&game::SelectionSceneButtons::StoreButtonPressed));
    PlaceBoth(*layout, store.GetObject(),
              {Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(28.0f, 36.0f), shopSize},
              {bottom, Vector2(1.0f, 0.0f), Vector2(-10.0f, 134.0f), shopSize});

    engine::Button& next = PushButton(canvas, "NextButton", "PLAY LEVEL 1", 34, greenFace, greenBase,
                                      call(&game::SelectionSceneButtons::NextButtonPressed));
    Place(next.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 26.0f),
          Vector2(420.0f, 88.0f));
    // The button is built reading level 1; the controller is given its text so that the caption
    // can follow the level picked.
    controller->SelectedLevelText = next.GetObject().GetComponentInChildren<engine::Text>();
}

}  // namespace content

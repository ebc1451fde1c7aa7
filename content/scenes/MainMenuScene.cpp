/*
 * Builds the main menu scene in code: a canvas of buttons and panels, plus one controller object
 * whose components carry out what the buttons ask for. BuildMainMenuScene drives the rest; the
 * helpers above it make the quit, settings and rating dialogues and record a landscape and a
 * portrait placement for the main widgets. Callbacks that reach a component hold an engine::Ref by
 * value and test it first, because they run long after the building functions have returned. Order
 * matters throughout: the controller exists before the buttons that call it, click sounds are
 * added to buttons already built, and later children of the canvas draw over earlier ones.
 */
#include <string>

#include "content/scenes/AdFacadePart.h"
#include "content/scenes/CompanyProfile.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ShopParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menus/BalanceDisplay.h"
#include "game/menus/ColorCustomisation.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/MenuSettings.h"
#include "game/menus/OrientationLayout.h"
#include "game/shell/ExitButtonMainMenuHandler.h"
#include "game/shell/FirstTimeSceneLoad.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/MainMenuBackHandler.h"
#include "game/ui/effects/FontAwesomeDAL.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using widgets::ButtonIcon;
using widgets::IconPushButton;
using widgets::ModalCard;
using widgets::Caption;
using widgets::Glyph;
using widgets::Icon;
using widgets::Child;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

// Each pair is passed to the button builders as face, then base. Keep the two together, since
// swapping them compiles without complaint.
const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
const Color kOrangeFace(1.0f, 0.67f, 0.15f, 1.0f), kOrangeBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kRedFace(0.85f, 0.30f, 0.24f, 1.0f), kRedBase(0.55f, 0.16f, 0.12f, 1.0f);
// A face the colour scheme tints, on a neutral base every scheme sits on.
const Color kSchemeFace(1.0f, 1.0f, 1.0f, 1.0f), kSchemeBase(0.10f, 0.12f, 0.16f, 1.0f);
// An alpha of 0.55 lets the backdrop show through the welcome panel.
const Color kPanel(0.02f, 0.06f, 0.14f, 0.55f);

// One placement of a widget on its parent, in the order Place takes its arguments. It is filled by
// brace lists without field names, and all four fields are Vector2, so a value in the wrong
// position still compiles.
struct Spot {
    Vector2 anchor, pivot, position, size;
};

// Gives a widget its landscape placement at once and records both placements with the layout. The
// two lists grow together, so the same index in Landscape and Portrait refers to the same
// rectangle; adding to one alone would break that pairing.
void PlaceBoth(game::OrientationLayout& layout, engine::SceneObject& o, const Spot& landscape, const Spot& portrait) {
    // Place returns the object's RectTransform, and both records share it, so a change of
    // orientation moves the one widget rather than a copy.
    engine::Ref<engine::RectTransform> rect =
        Place(o, landscape.anchor, landscape.pivot, landscape.position, landscape.size);
    layout.Landscape.push_back({rect, landscape.anchor, landscape.pivot, landscape.position, landscape.size});
    layout.Portrait.push_back({rect, portrait.anchor, portrait.pivot, portrait.position, portrait.size});
}

// A label on the settings card.
void RowLabel(engine::SceneObject& card, const std::string& name, const std::string& text, float top) {
    // The caller gives top as a positive distance below the card's upper edge; it is negated below
    // because y grows upwards. With top = 110 and a height of 60, the label covers 110 to 170 and
    // its middle is at 140, which matches the sound button: 106 plus half of 68.
    engine::SceneObject& o = Child(card, name);
    Place(o, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(36.0f, -top), Vector2(200.0f, 60.0f));
    Caption(o, "Caption", text, 26, Color(0.85f, 0.90f, 0.97f, 1.0f), false)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
}

// Wraps the quit dialogue's construction in a lambda that receives its root object. The lambda
// captures nothing from this function, so it can run after the function has returned.
engine::Template QuitDialogue() {
    return engine::Template("QuitDialogue", [](engine::SceneObject& root) {
        root.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& panel = parts::Dialogue(root, "Do you want to quit Depot Drive?");
        // The handler sits on the dialogue's own root and has to exist before the two buttons,
        // whose callbacks capture it.
        engine::Ref<game::ExitButtonMainMenuHandler> handler =
            root.AddComponent<game::ExitButtonMainMenuHandler>();
        parts::DialogueButton(panel, "YesButton", "Yes", 0, [handler] {
            if (handler) handler->ExitGameplayYesPressed();
        });
        parts::DialogueButton(panel, "NoButton", "No", 1, [handler] {
            if (handler) handler->ExitGameplayNoPressed();
        });
        // Comes after both buttons, since the click sound goes to the buttons found under the root
        // at this moment.
        parts::ClickOnEveryButton(root, parts::SharedClickSound(root.GetScene()));
    });
}

// The settings card: sound, the control mode and the graphics quality, all kept in the store.
engine::SceneObject& SettingsDialog(engine::SceneObject& canvas, engine::Runtime& runtime,
                                    game::MainMenuSceneHandler& handler) {
    // Taken as an engine::Ref because the callbacks below outlive the handler parameter's scope
    // and must notice if the component has gone.
    engine::Ref<game::MainMenuSceneHandler> menu = &handler;
    // Turns a member function of the handler into a button callback. The inner lambda copies both
    // the reference and the member pointer, so it does not depend on this function's locals, and a
    // click does nothing once the handler is gone.
    auto call = [menu](void (game::MainMenuSceneHandler::*operation)()) {
        return [menu, operation] {
            if (menu) (menu.Get()->*operation)();
        };
    };
    // The dialog part is what gets switched on and off and returned to the caller; the card part
    // is the parent of the rows.
    auto [dialog, card] = ModalCard(canvas, "SettingsDialog", "SettingsCard", Vector2(660.0f, 560.0f));
    engine::SceneObject& title = Child(card, "SettingsTitle");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -22.0f), Vector2(400.0f, 60.0f));
    widgets::Title(title, "SETTINGS", widgets::TitleScale::Dialogue);

    // Sound: one button that turns everything heard on or off.
    RowLabel(card, "SoundLabel", "Sound", 110.0f);
    engine::Button& sound = PushButton(card, "SoundButton", "ON", 26, kOrangeFace, kOrangeBase,
                                       call(&game::MainMenuSceneHandler::SoundSettings));
    Place(sound.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-36.0f, -106.0f),
          Vector2(180.0f, 68.0f));
    // Hands the handler the button's own label. This relies on PushButton having made a Text
    // beneath the button, so the lookup has to follow the button's creation.
    handler.SoundState = sound.GetObject().GetComponentInChildren<engine::Text>();

    // Control mode: three options; the ring around one (each option's first child) marks the stored mode.
    RowLabel(card, "ControlsLabel", "Controls", 210.0f);
    struct Option {
        const char* name;
        const char* caption;
        void (game::MainMenuSceneHandler::*operation)();
    };
    const Option options[] = {{"ControlButtonsButton", "BUTTONS", &game::MainMenuSceneHandler::UI_Controls},
                              {"ControlWheelButton", "WHEEL", &game::MainMenuSceneHandler::SteeringControls},
                              {"ControlTiltButton", "TILT", &game::MainMenuSceneHandler::AccelerometerControls}};
    for (int k = 0; k < 3; ++k) {
        // Each option is a plain wrapper holding the ring and the button. Wrappers are 188 wide at
        // steps of 200, so they start at 36, 236 and 436; the last ends at 624, leaving the same
        // margin of 36 on the 660-wide card.
        engine::SceneObject& option = Child(card, "ControlOption" + std::to_string(k));
        Place(option, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(36.0f + k * 200.0f, -262.0f),
              Vector2(188.0f, 72.0f));
        // Created before the button for two reasons: the ring must stay child 0 of the wrapper,
        // and an earlier child draws behind a later one. It reaches 8 units past the wrapper on
        // each side, so it shows as a border around the button.
        engine::SceneObject& mark = Child(option, "ControlMark" + std::to_string(k));
        mark.AddComponent<engine::RectTransform>()->Stretch(Vector2(-8.0f, -8.0f), Vector2(8.0f, 8.0f));
        // The ring extends beyond its button, so it is kept out of hit testing and cannot take a
        // press meant for something near it.
        Picture(mark, art::kRing, Color(1.0f, 0.96f, 0.70f, 1.0f)).SetRaycastTarget(false);
        engine::Button& button = PushButton(option, options[k].name, options[k].caption, 24, kNavyFace, kNavyBase,
                                            call(options[k].operation));
        button.GetObject().GetComponent<engine::RectTransform>()->Stretch();
        // The position in this list is the option's number: 0 for buttons, 1 for wheel, 2 for
        // tilt. Reordering the options table therefore changes which wrapper the handler finds at
        // each index.
        handler.controls.push_back(&option);
    }

    // Quality: the engine's levels, kept under "QualityLevel".
    RowLabel(card, "QualityLabel", "Quality", 370.0f);
    engine::SceneObject& quality = Child(card, "QualityDropdown");
    Place(quality, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-36.0f, -366.0f), Vector2(300.0f, 68.0f));
    Picture(quality, art::kCard, Color(0.92f, 0.94f, 0.98f, 1.0f));
    auto* dropdown = quality.AddComponent<engine::Dropdown>();
    // Options are added in the platform's own order, so an option's index is also the index of its
    // quality level.
    dropdown->AddOptions(runtime.Platform().QualityLevelNames());
    engine::SceneObject& qualityCaption = Child(quality, "Label");
    Place(qualityCaption, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(20.0f, 0.0f), Vector2(230.0f, 68.0f));
    // Starts empty because the text is handed to the dropdown just below as its caption.
    engine::Text& shown = Caption(qualityCaption, "Caption", "", 24, Color(0.12f, 0.16f, 0.24f, 1.0f), false);
    shown.SetAlignment(engine::TextAnchor::MiddleLeft);
    dropdown->SetCaptionText(&shown);
    engine::SceneObject& arrow = Child(quality, "Arrow");
    Place(arrow, Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-14.0f, 0.0f), Vector2(36.0f, 68.0f));
    Icon(arrow, Glyph(runtime, "chevron-down"), 22, Color(0.17f, 0.18f, 0.23f, 1.0f));
    // On the menu's controller rather than the closed dialogue, so the stored quality is applied
    // when the menu opens, not when the dialogue first does.
    engine::Ref<game::QualitySettingsDropDown> setting =
        handler.GetObject().AddComponent<game::QualitySettingsDropDown>();
    setting->Quality = dropdown;
    // The new index is ignored, as SetValue takes no argument and the component already holds the
    // dropdown through Quality. The dropdown is on the canvas and the component on the controller,
    // so either may go first, hence the test.
    dropdown->OnValueChanged().AddListener([setting](int) {
        if (setting) setting->SetValue();
    });

    engine::Button& close = PushButton(card, "SettingsCloseButton", "DONE", 28, kGreenFace, kGreenBase,
                                       call(&game::MainMenuSceneHandler::closeSettings));
    Place(close.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 28.0f), Vector2(240.0f, 76.0f));
    // Switched off once fully built, so the pointers given to the handler above refer to finished
    // objects while the dialogue stays closed.
    dialog.SetActive(false);
    return dialog;
}

// Asks for a rating on some visits of a run (MainMenuButtons decides which).
engine::SceneObject& RateUsDialogue(engine::SceneObject& canvas, engine::Ref<game::MainMenuButtons> menu) {
    // The object's name comes from MainMenuButtons, so both sides share one constant; a literal
    // here could drift from it.
    auto [dialog, card] =
        ModalCard(canvas, game::MainMenuButtons::kRateUsDialogueName, "RateUsCard", Vector2(600.0f, 340.0f));
    engine::SceneObject& question = Child(card, "RateUsText");
    Place(question, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -26.0f), Vector2(540.0f, 100.0f));
    Caption(question, "Caption", "Enjoying Depot Drive?\nRate us on the store!", 30, Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::SceneObject& stars = Child(card, "RateUsStars");
    Place(stars, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -130.0f), Vector2(400.0f, 64.0f));
    // The five stars are one line of text in the icon style, so a single SetColor colours them
    // all.
    const std::string star = Glyph(canvas.GetScene().GetRuntime(), "star");
    widgets::StyledText(stars, star + " " + star + " " + star + " " + star + " " + star, widgets::record::kIcon)
        .SetColor(Color(1.0f, 0.82f, 0.2f, 1.0f));
    // Rates first and then closes the dialogue, with one test of the reference covering both
    // calls.
    engine::Button& rate = PushButton(card, "RateNowButton", "RATE NOW", 26, kGreenFace, kGreenBase, [menu] {
        if (!menu) return;
        menu->RateUsButtonClick();
        menu->CloseRateUs();
    });
    // Both buttons hang from the card's bottom centre. At 240 wide and offset by 135, this one
    // covers -255 to -15 and the other 15 to 255, leaving a gap of 30 inside a card that reaches
    // 300 either way.
    Place(rate.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-135.0f, 30.0f), Vector2(240.0f, 76.0f));
    engine::Button& later = PushButton(card, "RateLaterButton", "LATER", 26, kNavyFace, kNavyBase, [menu] {
        if (menu) menu->CloseRateUs();
    });
    Place(later.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(135.0f, 30.0f), Vector2(240.0f, 76.0f));
    return dialog;
}

}  // namespace

// Fills an empty scene with the menu. Raw pointers and references here serve the setup alone;
// whatever a callback keeps is captured as an engine::Ref.
void BuildMainMenuScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Show);
    // Runs before the first Picture, because the pictures name their art by the keys in this
    // namespace.
    art::EnsureMenuArt(runtime);
    engine::SceneObject& canvas = parts::Canvas(scene);
    // The first child made on the canvas here, so the widgets that follow draw over it. It fills
    // the canvas, so its raycast is turned off to keep it from taking presses.
    engine::SceneObject& backdrop = Child(canvas, "Backdrop");
    backdrop.AddComponent<engine::RectTransform>()->Stretch();
    Picture(backdrop, art::kBackdrop, Color(1.0f, 1.0f, 1.0f, 1.0f), false).SetRaycastTarget(false);
    auto* layout = canvas.AddComponent<game::OrientationLayout>();
    // These points are used as anchor and pivot together, so a position is the offset between
    // matching corners. With topLeft, (24, -22) puts a widget's upper left corner 24 right of and
    // 22 below the canvas corner.
    const Vector2 top(0.5f, 1.0f), middle(0.5f, 0.5f), topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f);
    const Vector2 bottomLeft(0.0f, 0.0f), bottom(0.5f, 0.0f);

    engine::SceneObject& title = Child(canvas, "SceneLabel");
    PlaceBoth(*layout, title, {top, top, Vector2(0.0f, -110.0f), Vector2(700.0f, 96.0f)},
              {top, top, Vector2(0.0f, -220.0f), Vector2(680.0f, 96.0f)});
    widgets::Title(title, "DEPOT DRIVE", widgets::TitleScale::Game);

    // The balance, top left, as every menu screen shows it.
    const widgets::BalanceChips chips = widgets::Balance(canvas);
    engine::SceneObject& coins = *chips.coins;
    engine::SceneObject& diamonds = *chips.diamonds;
    const Vector2 chip(200.0f, 60.0f);
    // Landscape sets the chips side by side: coins cover 24 to 224 and diamonds start at 238.
    // Portrait stacks them: coins cover 24 to 84 downwards and diamonds start at 96.
    PlaceBoth(*layout, coins, {topLeft, topLeft, Vector2(24.0f, -22.0f), chip},
              {topLeft, topLeft, Vector2(20.0f, -24.0f), chip});
    PlaceBoth(*layout, diamonds, {topLeft, topLeft, Vector2(238.0f, -22.0f), chip},
              {topLeft, topLeft, Vector2(20.0f, -96.0f), chip});

    // All the menu's logic goes on this one object, ahead of the buttons whose callbacks capture
    // its components.
    engine::SceneObject* controller = scene.CreateObject("MainMenuController");
    auto* back = controller->AddComponent<game::MainMenuBackHandler>();
    back->ExitDialogue = QuitDialogue();
    engine::Ref<game::MainMenuBackHandler> backRef = back;
    engine::Ref<game::MainMenuButtons> buttons = controller->AddComponent<game::MainMenuButtons>();
    auto* handler = controller->AddComponent<game::MainMenuSceneHandler>();
    controller->AddComponent<game::MainMenuHandler>();
    // The same component as handler, held as a reference for callbacks; the raw pointer is for
    // wiring within this function.
    engine::Ref<game::MainMenuSceneHandler> menu = handler;
    // The counterpart of the adaptor in SettingsDialog, for members of MainMenuButtons. Callbacks
    // aimed at other components need their own lambdas, as the settings and exit buttons show.
    auto call = [buttons](void (game::MainMenuButtons::*operation)()) {
        return [buttons, operation] {
            if (buttons) (buttons.Get()->*operation)();
        };
    };

    engine::Button& start = IconPushButton(canvas, "StartButton", Glyph(runtime, "play"), "PLAY", 52, kGreenFace,
                                           kGreenBase, call(&game::MainMenuButtons::StartButtonPressed));
    PlaceBoth(*layout, start.GetObject(), {middle, middle, Vector2(0.0f, -10.0f), Vector2(400.0f, 120.0f)},
              {middle, middle, Vector2(0.0f, 60.0f), Vector2(420.0f, 130.0f)});
    // Loads a level directly, so it needs no controller reference. In landscape the three
    // secondary buttons form a row at x = -330, 0 and 330, 300 wide with gaps of 30; in portrait
    // they form a column below PLAY at steps of 120.
    engine::Button& garage = IconPushButton(canvas, "GarageButton", Glyph(runtime, "truck"), "GARAGE", 30,
                                            kSchemeFace, kSchemeBase, [] {
        game::KIROApplication::LoadLevel(kGarageSceneName);
    });
    PlaceBoth(*layout, garage.GetObject(), {middle, middle, Vector2(-330.0f, -160.0f), Vector2(300.0f, 84.0f)},
              {middle, middle, Vector2(0.0f, -100.0f), Vector2(360.0f, 90.0f)});
    engine::Button& store = IconPushButton(canvas, "StoreButton", Glyph(runtime, "cart-shopping"), "STORE", 30,
                                           kSchemeFace, kSchemeBase, call(&game::MainMenuButtons::StoreButtonPressed));
    PlaceBoth(*layout, store.GetObject(), {middle, middle, Vector2(0.0f, -160.0f), Vector2(300.0f, 84.0f)},
              {middle, middle, Vector2(0.0f, -220.0f), Vector2(360.0f, 90.0f)});
    engine::Button& products =
        IconPushButton(canvas, "ProductsButton", Glyph(runtime, "box-open"), "PRODUCTS", 30, kSchemeFace, kSchemeBase,
                       call(&game::MainMenuButtons::ProductsPurchaseButtonPressed));
    PlaceBoth(*layout, products.GetObject(), {middle, middle, Vector2(330.0f, -160.0f), Vector2(300.0f, 84.0f)},
              {middle, middle, Vector2(0.0f, -340.0f), Vector2(360.0f, 90.0f)});

    // Settings and the sound mixer, top right.
    const Vector2 square(76.0f, 72.0f);
    engine::Button& settings = PushButton(canvas, "SettingsButton", "", 30, kSchemeFace, kSchemeBase, [menu] {
        if (menu) menu->SettingsBtnPressed();
    });
    // The caption is empty, so this icon is what identifies the button.
    ButtonIcon(settings, Glyph(runtime, "gear"));
    PlaceBoth(*layout, settings.GetObject(), {topRight, topRight, Vector2(-24.0f, -22.0f), square},
              {topRight, topRight, Vector2(-20.0f, -24.0f), square});
    // Has no action yet because the panel it opens is built last; the listener is added at the end
    // of this function.
    engine::Button& volume = PushButton(canvas, "VolumeButton", "", 30, kSchemeFace, kSchemeBase, nullptr);
    ButtonIcon(volume, Glyph(runtime, "sliders"));
    // Clears the settings button: that one spans 24 to 100 from the right edge in landscape, and
    // this one begins at 116. Portrait keeps the same gap of 16.
    PlaceBoth(*layout, volume.GetObject(), {topRight, topRight, Vector2(-116.0f, -22.0f), square},
              {topRight, topRight, Vector2(-112.0f, -24.0f), square});
    engine::Button& exit = PushButton(canvas, "ExitButton", "EXIT", 26, kRedFace, kRedBase, [backRef] {
        if (backRef) backRef->GameExitButtonPressed();
    });
    PlaceBoth(*layout, exit.GetObject(), {bottomLeft, bottomLeft, Vector2(24.0f, 24.0f), Vector2(150.0f, 64.0f)},
              {bottomLeft, bottomLeft, Vector2(20.0f, 24.0f), Vector2(150.0f, 64.0f)});

    // The company's colour scheme (chosen in its profile) tints the menu's secondary buttons: white faces,
    // coloured by the scheme's main colour, pressed in its second.
    for (engine::Button* b : {&garage, &store, &products, &settings, &volume})
        b->GetObject().AddComponent<game::UI_ColorApply>()->Type = game::UI_ColorApply::ContentType::Main;

    // Hidden until the first-visit marker decides, so a returning player never sees it flash.
    engine::SceneObject& welcome = Child(canvas, "WelcomePanel");
    // Portrait lifts the panel to y = 110, above the exit button, whose top edge is at 24 + 64 =
    // 88.
    PlaceBoth(*layout, welcome, {bottom, bottom, Vector2(0.0f, 24.0f), Vector2(740.0f, 64.0f)},
              {bottom, bottom, Vector2(70.0f, 110.0f), Vector2(560.0f, 110.0f)});
    Picture(welcome, art::kCard, kPanel).SetRaycastTarget(false);
    engine::SceneObject& welcomeText = Child(welcome, "WelcomeText");
    // The two corners are insets from the panel's edges: 16 at the sides and 4 at the top and
    // bottom.
    welcomeText.AddComponent<engine::RectTransform>()->Stretch(Vector2(16.0f, 4.0f), Vector2(-16.0f, -4.0f));
    auto* words = welcomeText.AddComponent<engine::Text>();
    words->SetText("Welcome to Depot Drive! Pick a truck and start your company.");
    words->SetFontSize(22);
    words->SetAlignment(engine::TextAnchor::MiddleCenter);
    words->SetRaycastTarget(false);
    welcome.SetActive(false);
    // The marker is an object of its own, so switching the panel off leaves it untouched.
    scene.CreateObject("FirstVisitMarker")->AddComponent<game::FirstTimeSceneLoad>()->OnLoad = &welcome;

    shop::DailyRewards(scene, canvas);
    parts::MenuAudio(scene);
    // Covers the buttons under the canvas at this point. A button built later gets no click from
    // this pass and needs its own arrangement, as the settings and rating dialogues have.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
    // Built after the click was added to the menu's buttons: the handler clicks for its own.
    handler->sounds = parts::SharedClickSound(scene);
    parts::CompanyProfile(canvas);  // the company card; its editor opens by itself on a fresh install
    handler->MainMenu = nullptr;  // the panels here are whole scenes; only the settings dialogue is shown
    // The call also fills the handler's SoundState and controls and adds the quality component to
    // the controller, so the handler must already be attached. The dialogue comes back closed.
    handler->SettingsDialog = &SettingsDialog(canvas, runtime, *handler);
    engine::SceneObject& rating = RateUsDialogue(canvas, buttons);
    // Limited to the rating dialogue. Running it over the whole canvas again would go over the
    // menu buttons that were already given their click.
    parts::ClickOnEveryButton(rating, parts::SharedClickSound(scene));
    buttons->RateusDialogue = &rating;

    // Last, so the volume panel draws over everything else.
    engine::Ref<engine::SceneObject> volumePanel = &parts::VolumePanel(canvas);
    // Completes the button created earlier without an action. The panel is held by reference and
    // tested, so a press after it has been destroyed does nothing.
    volume.OnClick().AddListener([volumePanel] {
        if (volumePanel) volumePanel->SetActive(true);
    });
}

}  // namespace content

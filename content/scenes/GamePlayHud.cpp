/*
 * Builds the driving scene's user interface in code: one canvas with the status readouts, the
 * driving controls, the gate panel, the objective, pause, complete and fail screens, and the
 * vehicle panel. BuildHud registers the generated sprites first, since the panels refer to them by
 * name, then adds the groups one after another and returns in a Hud the objects that other code
 * has to reach. Small helpers carry the layout: Node creates a child, Place sets its rectangle,
 * Panel gives it a background, and labels and buttons build on these. Buttons call the controller
 * through a reference tested at the moment of the press. Creation order matters, because later
 * siblings are drawn over earlier ones.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/GamePlayParts.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/VehiclePanel.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/menus/OrientationLayout.h"
#include "game/play/FuelConsumption.h"
#include "game/ui/effects/FontAwesomeDAL.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayScreensHandler.h"
#include "game/play/Timer.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/GearSettings.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/JoystickControl.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/TiltSteering.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr const char* kRounded = "DepotDriveRounded";
constexpr const char* kRound = "DepotDriveRound";

const Color kCard{0.10f, 0.14f, 0.22f, 0.94f};
// More transparent than kCard, so the road stays visible behind the small readouts.
const Color kChip{0.05f, 0.08f, 0.14f, 0.72f};
const Color kOrange{0.96f, 0.56f, 0.12f, 1.0f};
const Color kGreen{0.2f, 0.7f, 0.35f, 1.0f};
const Color kBlue{0.22f, 0.5f, 0.9f, 1.0f};
const Color kGold{1.0f, 0.8f, 0.15f, 1.0f};

// A white rounded rectangle (sliced) and a white disc, made once per runtime.
struct HudSprites {
    bool made = false;
};

// Draws and registers the two shapes the first time it runs for a runtime. The flag lives in the
// runtime's own HudSprites, so building the HUD again returns early, while another runtime gets
// its own sprites.
void EnsureSprites(engine::Runtime& runtime) {
    HudSprites& made = runtime.Process<HudSprites>();
    if (made.made) return;
    made.made = true;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(runtime);
    // Draws a white square with rounded corners as RGBA bytes. Each pixel centre is clamped into
    // the square inset by the radius, and its distance to that clamped point decides the alpha.
    // With a radius of half the size the inset square shrinks to one point and the result is a
    // disc.
    auto shape = [](int size, float radius) {
        std::vector<uint8_t> px(static_cast<size_t>(size * size * 4));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // With size 64 and radius 22, the corner pixel at 0.5 is clamped to 22 on both
                // axes and lies about 30.4 away, so it is clear. A pixel halfway along the left
                // edge is clamped in x alone, lies 21.5 away and is fully opaque.
                float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, size - radius);
                float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, size - radius);
                float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                // The half added here centres a one-pixel ramp on the outline, which smooths it: a
                // distance equal to the radius gives an alpha of 0.5.
                float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
                uint8_t* p = &px[static_cast<size_t>((y * size + x) * 4)];
                // The colour stays white, even where the pixel is clear, so that an image's own
                // colour tints the shape and the smooth edge picks up no dark fringe.
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * 255.0f);
            }
        return px;
    };
    // The 24-pixel borders are wider than the 22-pixel radius, so the corners lie wholly in the
    // parts that slicing does not stretch. Just the 16 pixels in the middle are stretched.
    sprites.Register(kRounded, engine::Texture2D(kRounded, 64, 64, shape(64, 22.0f)), {24, 24, 24, 24});
    // Registered without borders, because a disc has no straight part to stretch; Panel therefore
    // leaves it unsliced.
    sprites.Register(kRound, engine::Texture2D(kRound, 128, 128, shape(128, 64.0f)));
}

// Sets a fixed-size rectangle. Both anchors take the same point, so size is the real size and
// position is the offset of the pivot from that point. An existing RectTransform is reused, so an
// object can be placed again, as CardButton does with a finished button.
engine::RectTransform* Place(SceneObject& o, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* r = o.GetComponent<engine::RectTransform>();
    if (!r) r = o.AddComponent<engine::RectTransform>();
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return r;
}

// The new object gets no RectTransform here; the caller adds one through Place or by stretching it
// over the parent.
SceneObject* Node(SceneObject& parent, const std::string& name) {
    return parent.GetScene().CreateObject(name, &parent.GetTransform());
}

// Adds the background image. It keeps its raycast setting, unlike the labels, so that a button's
// image can receive the press.
engine::Image* Panel(SceneObject& o, const Color& color, const char* sprite = kRounded) {
    auto* image = o.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    // Compares the text and not the pointers, so an equal name from elsewhere counts too. Slicing
    // needs the borders that just the rounded sprite was registered with.
    if (std::string(sprite) == kRounded) image->SetType(engine::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

// Adds a text stretched over the whole parent. It ignores raycasts, so a press on a button's
// caption reaches the button beneath.
engine::Text& Label(SceneObject& parent, const std::string& name, const std::string& text, int size,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, const Color& color = Color::White(),
                    bool bold = false) {
    SceneObject* o = Node(parent, name);
    o->AddComponent<engine::RectTransform>()->Stretch();
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    if (bold) t->SetStyle(engine::FontStyle::Bold);
    return *t;
}

// A text in its own rectangle of `parent`.
engine::Text& LabelAt(SceneObject& parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                      Vector2 position, Vector2 rect, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                      const Color& color = Color::White(), bool bold = false) {
    SceneObject* box = Node(parent, name);
    // The pivot is the centre, so position says where the middle of the text box goes, whatever
    // the alignment inside it.
    Place(*box, anchor, {0.5f, 0.5f}, position, rect);
    auto* t = box->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(align);
    t->SetColor(color);
    t->SetRaycastTarget(false);
    if (bold) t->SetStyle(engine::FontStyle::Bold);
    return *t;
}

// Builds a flat button: background, click listener and a bold label. The label's object is named
// "Caption", and BuildHud looks it up by that name for the pause and engine start buttons, so the
// name must not change on its own.
engine::Button& ButtonAt(SceneObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                         Vector2 position, Vector2 size, const Color& color, std::function<void()> onClick,
                         int fontSize = 26, const char* sprite = kRounded) {
    SceneObject* o = Node(parent, name);
    Place(*o, anchor, {0.5f, 0.5f}, position, size);
    Panel(*o, color, sprite);
    auto* button = o->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick));
    Label(*o, "Caption", caption, fontSize, engine::TextAnchor::MiddleCenter, Color::White(), true);
    return *button;
}

// A dimmed full-screen backdrop that takes every touch, with a card in the middle: the menus' dim
// and card, popping in whenever the screen shows.
SceneObject* Screen(SceneObject& canvas, const std::string& name, Vector2 cardSize, SceneObject*& card) {
    SceneObject* screen = Node(canvas, name);
    screen->AddComponent<engine::RectTransform>()->Stretch();
    widgets::StyledImage(*screen, widgets::record::kDim);
    // card is an out parameter: the caller puts the screen's contents on it. BuildHud passes the
    // same pointer for one screen after another, so a screen's contents must be added before the
    // next call.
    card = Node(*screen, "Card");
    Place(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, cardSize);
    widgets::Card(*card);
    widgets::PopIn(*card);
    return screen;
}

// A raised button of the menus on a screen's card, its base a shade darker than its face.
engine::Button& CardButton(SceneObject& card, const std::string& name, const std::string& caption, Vector2 anchor,
                           Vector2 position, Vector2 size, const Color& color, std::function<void()> onClick,
                           int fontSize = 26) {
    // Darkens the three colour channels and keeps the alpha: a green of 0.7 becomes about 0.43.
    const Color base(color.r * 0.62f, color.g * 0.62f, color.b * 0.62f, color.a);
    engine::Button& button = widgets::PushButton(card, name, caption, fontSize, color, base, std::move(onClick));
    // The rectangle is made kDepth taller than the size asked for, so neighbouring buttons need
    // that much more room than their sizes suggest.
    Place(button.GetObject(), anchor, {0.5f, 0.5f}, position, size + Vector2(0.0f, widgets::kDepth));
    return button;
}

// Makes a coloured panel with a component of type T on it and returns the component, from which
// the caller can get back to the object. An empty caption creates no label.
template <class T>
T* Control(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
           const std::string& caption, const Color& color) {
    SceneObject* o = Node(parent, name);
    Place(*o, anchor, {0.5f, 0.5f}, position, size);
    Panel(*o, color);
    T* control = o->AddComponent<T>();
    if (!caption.empty()) Label(*o, "Caption", caption, 24, engine::TextAnchor::MiddleCenter, Color::White(), true);
    return control;
}

// Builds the pedals and several ways of steering, then hands them together to MobileControls as
// one layout. The wheel and the joystick take the same rectangle, and the arrow buttons overlap
// it, so the layout counts on one way of steering being shown at a time.
SceneObject* DrivingControls(SceneObject& canvas, vehicle::CarController* car) {
    SceneObject* root = Node(canvas, "CarControls");
    // Covers the whole canvas, so the anchors of the controls below refer to the corners of the
    // screen.
    root->AddComponent<engine::RectTransform>()->Stretch();
    const Color pedal{0.15f, 0.18f, 0.24f, 0.85f};
    vehicle::MobileControlsLayout layout;
    // Offsets from the right corner are negative. This pedal spans x from -150 to -30, and the
    // brake ends at -170, which leaves 20 units between them.
    layout.gas = Control<vehicle::HoldButton>(*root, "GasPedal", {1, 0}, {-90, 130}, {120, 180}, "GAS", {0.15f, 0.55f, 0.25f, 0.9f});
    layout.brake = Control<vehicle::HoldButton>(*root, "BrakePedal", {1, 0}, {-230, 100}, {120, 120}, "BRAKE", {0.7f, 0.2f, 0.15f, 0.9f});
    layout.handBrake = Control<vehicle::HoldButton>(*root, "HandBrake", {1, 0}, {-230, 215}, {120, 70}, "HAND", pedal);
    layout.left = Control<vehicle::HoldButton>(*root, "SteerLeft", {0, 0}, {100, 100}, {130, 130}, "\u25C0", pedal);
    layout.right = Control<vehicle::HoldButton>(*root, "SteerRight", {0, 0}, {250, 100}, {130, 130}, "\u25B6", pedal);
    layout.wheel = Control<vehicle::SteeringWheelControl>(*root, "SteeringWheel", {0, 0}, {170, 170}, {260, 260}, "", pedal);
    layout.joystick = Control<vehicle::JoystickControl>(*root, "Joystick", {0, 0}, {170, 170}, {260, 260}, "", pedal);
    layout.tilt = root->AddComponent<vehicle::TiltSteering>();
    auto* lever = Control<vehicle::GearLever>(*root, "GearLever", {1, 0}, {-350, 140}, {80, 220}, "", pedal);
    layout.gearLever = lever;
    // The layout is passed on once its members are filled in; a control added later must be set
    // before this call.
    root->AddComponent<vehicle::MobileControls>()->SetLayout(layout);
    // Without a car the lever is still built, but it has no vehicle to act on.
    if (car) lever->SetVehicle(car);
    auto* indicator = lever->GetObject().AddComponent<game::GearSettings>();
    // The three letters lie on top of each other in the middle of the lever, so no more than one
    // may be active. D is the one left showing at the start.
    indicator->D = &LabelAt(lever->GetObject(), "D", "D", 30, {0.5f, 0.5f}, {0, 0}, {70, 50}, engine::TextAnchor::MiddleCenter, kGreen, true).GetObject();
    indicator->P = &LabelAt(lever->GetObject(), "P", "P", 30, {0.5f, 0.5f}, {0, 0}, {70, 50}, engine::TextAnchor::MiddleCenter, kGold, true).GetObject();
    indicator->R = &LabelAt(lever->GetObject(), "R", "R", 30, {0.5f, 0.5f}, {0, 0}, {70, 50}, engine::TextAnchor::MiddleCenter, {1, 0.4f, 0.3f, 1}, true).GetObject();
    indicator->P->SetActive(false);
    indicator->R->SetActive(false);
    // The listener keeps a Ref and tests it before the call, because the lever's event can fire
    // long after this function has ended.
    engine::Ref<game::GearSettings> gears = indicator;
    lever->OnValueChanged().AddListener([gears](float) {
        if (gears) gears->OnValueChanged();
    });
    return root;
}

// Goes through the Timer's formatter, so the starting clock and the objective card write times in
// the same way.
std::string Clock(float units) {
    return game::Timer::Format(units, false);
}

}  // namespace

// Builds everything and returns the references. level may be null: the clock then reads 00:00, the
// objective text is empty and the three figures are left out. carObject may be null as well, or
// may lack a CarController.
Hud BuildHud(engine::Scene& scene, const LevelRecord* level, int levelNumber,
             engine::Ref<game::GameplayController> controller, engine::Ref<game::GameplayScreensHandler>,
             SceneObject* carObject) {
    EnsureSprites(scene.GetRuntime());
    Hud hud;
    SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    // Positions and sizes in this function are in units of a 1280 by 720 screen. The match value
    // of 0.5 weighs width and height equally when the real screen has another shape.
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    hud.canvas = canvas;

    // Turns a member function of the controller into a click handler. The handler carries its own
    // copy of the reference, and a press does nothing if the controller is gone.
    auto call = [controller](void (game::GameplayController::*op)()) {
        return [controller, op] {
            if (controller) (controller.Get()->*op)();
        };
    };
    using C = game::GameplayController;

    // ---- HUD: chances and level at the top left, the clock in the middle, pause at the right ----
    SceneObject* chances = Node(*canvas, "ChancesPanel");
    // Anchor and pivot are the same corner, so the position is simply the margin. The panel ends
    // at y = -84, and the fuel panel starts 10 units lower, at -94.
    Place(*chances, {0, 1}, {0, 1}, {20, -20}, {190, 64});
    Panel(*chances, kChip);
    LabelAt(*chances, "ChancesIcon", "\u2665", 38, {0, 0.5f}, {40, 0}, {56, 56}, engine::TextAnchor::MiddleCenter, {0.95f, 0.25f, 0.3f, 1.0f});
    LabelAt(*chances, "ChancesCaption", "CHANCES", 14, {0, 0.5f}, {130, 15}, {110, 20}, engine::TextAnchor::MiddleLeft, {0.8f, 0.85f, 0.95f, 1.0f});
    hud.chancesText = &LabelAt(*chances, "ChancesText", "0", 30, {0, 0.5f}, {130, -10}, {110, 36}, engine::TextAnchor::MiddleLeft, Color::White(), true);
    SceneObject* angry = &LabelAt(*canvas, "AngryEmoji", "\u2639", 52, {0, 1}, {250, -52}, {64, 64}, engine::TextAnchor::MiddleCenter, {1.0f, 0.35f, 0.25f, 1.0f}).GetObject();
    hud.angryEmoji = angry;

    SceneObject* levelChip = Node(*canvas, "LevelPanel");
    Place(*levelChip, {1, 1}, {1, 1}, {-116, -36}, {150, 40});
    // An upright screen is too narrow for the chip beside the clock: it goes under the pause button.
    if (auto* layout = canvas->AddComponent<game::OrientationLayout>()) {
        engine::Ref<engine::RectTransform> rect = levelChip->GetComponent<engine::RectTransform>();
        // Repeats the numbers given to Place above; the two must be changed together, or the chip
        // would jump when the layout is applied.
        layout->Landscape.push_back({rect, {1, 1}, {1, 1}, {-116, -36}, {150, 40}});
        // The pause button reaches down to y = -96, so a top edge at -112 leaves 16 units between
        // them.
        layout->Portrait.push_back({rect, {1, 1}, {1, 1}, {-20, -112}, {150, 40}});
    }
    Panel(*levelChip, kChip);
    Label(*levelChip, "LevelText", "LEVEL " + std::to_string(levelNumber), 20, engine::TextAnchor::MiddleCenter, kGold, true);

    SceneObject* clock = Node(*canvas, "TimerPanel");
    Place(*clock, {0.5f, 1}, {0.5f, 1}, {0, -16}, {220, 72});
    Panel(*clock, kChip);
    LabelAt(*clock, "TimerCaption", "TIME LEFT", 14, {0.5f, 1}, {0, -13}, {200, 20}, engine::TextAnchor::MiddleCenter, {0.8f, 0.85f, 0.95f, 1.0f});
    hud.timerText = &LabelAt(*clock, "TimerText", level ? Clock(level->Time) : "00:00", 34, {0.5f, 0}, {0, 24}, {200, 44}, engine::TextAnchor::MiddleCenter, Color::White(), true);
    SceneObject* hurry = Node(*canvas, "HurryText");
    // Fits between the clock, which ends at y = -88, and the parking indicator, which starts at
    // -150.
    Place(*hurry, {0.5f, 1}, {0.5f, 1}, {0, -96}, {260, 40});
    Panel(*hurry, {0.85f, 0.15f, 0.1f, 0.9f});
    Label(*hurry, "Caption", "HURRY UP!", 24, engine::TextAnchor::MiddleCenter, Color::White(), true);
    hud.hurryText = hurry;

    // ---- Fuel under the chances, the shield switch at the left edge above the steering ----
    SceneObject* fuelPanel = Node(*canvas, "FuelPanel");
    Place(*fuelPanel, {0, 1}, {0, 1}, {20, -94}, {190, 48});
    Panel(*fuelPanel, kChip);
    // A jerrycan: the can, its cap and a white stripe.
    SceneObject* can = Node(*fuelPanel, "FuelIcon");
    Place(*can, {0, 0.5f}, {0.5f, 0.5f}, {40, -2}, {26, 30});
    Panel(*can, kOrange);
    SceneObject* cap = Node(*can, "Cap");
    // The pivot is the cap's bottom edge and the anchor the can's top. Sinking it by 2 units
    // leaves no gap between the two.
    Place(*cap, {0.5f, 1}, {0.5f, 0}, {6, -2}, {10, 8});
    Panel(*cap, kOrange);
    SceneObject* stripe = Node(*can, "Stripe");
    Place(*stripe, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {16, 4});
    // No sprite is set, so this is a plain rectangle: at 4 units high it has no room for rounded
    // corners.
    stripe->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.85f});
    LabelAt(*fuelPanel, "FuelCaption", "FUEL", 14, {0, 0.5f}, {105, 0}, {60, 20}, engine::TextAnchor::MiddleLeft, {0.8f, 0.85f, 0.95f, 1.0f});
    auto* fuel = fuelPanel->AddComponent<game::FuelConsumption>();
    fuel->FuelText = &LabelAt(*fuelPanel, "FuelText", "", 24, {0, 0.5f}, {150, 0}, {70, 36}, engine::TextAnchor::MiddleLeft, Color::White(), true);
    // The gauge starts at 100. Its text starts empty, and the engine start button's listener is
    // what sets the consumption going.
    fuel->Fuel = 100.0f;
    hud.fuel = fuel;

    const Color shieldOn{0.2f, 0.55f, 0.95f, 0.95f};
    // The two shield buttons share one rectangle and stand in for each other, so just one should
    // be active at a time. The "on" button shows first.
    hud.forceFieldOn = &ButtonAt(*canvas, "ForceFieldOnButton", "SHIELD", {0, 0.5f}, {100, 40}, {160, 60}, shieldOn,
                                 call(&C::ForceFieldOn), 22).GetObject();
    hud.forceFieldOff = &ButtonAt(*canvas, "ForceFieldOffButton", "SHIELD OFF", {0, 0.5f}, {100, 40}, {160, 60}, kChip,
                                  call(&C::ForceFieldOff), 20).GetObject();
    hud.forceFieldOff->SetActive(false);

    engine::Button& pauseButton =
        ButtonAt(*canvas, "PauseButton", "II", {1, 1}, {-60, -56}, {80, 80}, kChip, call(&C::PauseButtonPressed), 34, kRound);
    // The icon font's pause sign where the font has it; two letters stand in where it has not.
    if (std::string glyph = widgets::Glyph(scene.GetRuntime(), "pause"); !glyph.empty())
        if (engine::Transform* caption = pauseButton.GetObject().GetTransform().Find("Caption"))
            if (auto* text = caption->GetObject().GetComponent<engine::Text>()) {
                // The glyph belongs to the icon font, so text and font are changed together; in
                // the ordinary font the character might not exist.
                text->SetText(glyph);
                text->SetFont(game::kFontAwesomeSolid);
                text->SetFontSize(32);
            }

    // ---- Parking indicator under the clock: the fill, and the smile while it fills ----
    SceneObject* parking = Node(*canvas, "ParkingIndicator");
    Place(*parking, {0.5f, 1}, {0.5f, 1}, {0, -150}, {380, 56});
    Panel(*parking, kChip);
    LabelAt(*parking, "ParkingCaption", "PARKING", 18, {0, 0.5f}, {62, 0}, {100, 40}, engine::TextAnchor::MiddleCenter, Color::White(), true);
    SceneObject* track = Node(*parking, "ParkingTrack");
    Place(*track, {0, 0.5f}, {0, 0.5f}, {120, 0}, {190, 22});
    Panel(*track, {1, 1, 1, 0.15f});
    SceneObject* fill = Node(*parking, "ParkingFill");
    // Same rectangle as the track, and created after it, so the fill is drawn over it.
    Place(*fill, {0, 0.5f}, {0, 0.5f}, {120, 0}, {190, 22});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->SetColor(kGreen);
    // A filled image is revealed in proportion to its fill amount, from 0 to 1, so progress needs
    // no resizing of the rectangle.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    hud.parkingFill = fill;
    hud.smilingEmoji = &LabelAt(*parking, "SmilingEmoji", "\u263A", 40, {1, 0.5f}, {-36, 0}, {52, 52}, engine::TextAnchor::MiddleCenter, kGold).GetObject();
    // Hiding the parent hides the fill and the smile with it; both become visible again when the
    // indicator is switched on.
    parking->SetActive(false);

    // ---- Paid gate panel, above the pedals ----
    SceneObject* gate = Node(*canvas, "GatePanel");
    Place(*gate, {0.5f, 0}, {0.5f, 0}, {0, 240}, {420, 120});
    Panel(*gate, kCard);
    hud.lockName = &LabelAt(*gate, "GateName", "", 22, {0.5f, 1}, {0, -22}, {400, 32}, engine::TextAnchor::MiddleCenter, kGold, true);
    // The price and the button sit in a part of their own, so they can be hidden while the gate's
    // name stays.
    SceneObject* locked = Node(*gate, "GateLocked");
    locked->AddComponent<engine::RectTransform>()->Stretch();
    hud.lockPrice = &LabelAt(*locked, "GatePrice", "", 22, {0, 0}, {110, 36}, {180, 40}, engine::TextAnchor::MiddleCenter, Color::White());
    // The button's first listener does nothing. The button is returned in the Hud, so that an
    // action for the gate at hand can be added to it.
    hud.unlockButton = &ButtonAt(*locked, "UnlockGateButton", "OPEN GATE", {1, 0}, {-110, 36}, {180, 52}, kOrange, [] {}, 22);
    hud.lockPanel = gate;
    hud.lockedPart = locked;
    gate->SetActive(false);

    // ---- Bottom: the driving controls and the engine start button between them ----
    auto* car = carObject ? carObject->GetComponent<vehicle::CarController>() : nullptr;
    hud.controls = DrivingControls(*canvas, car);
    engine::Button& start = ButtonAt(*canvas, "EngineStartButton", "START", {0.5f, 0}, {0, 90}, {140, 140},
                                     {0.85f, 0.15f, 0.1f, 1.0f}, [] {}, 28, kRound);
    auto* engineStart = start.GetObject().AddComponent<game::EngineStart>();
    engineStart->img = start.GetObject().GetComponent<engine::Image>();
    // Relies on ButtonAt naming its label "Caption". The result of Find is used directly, so
    // renaming the label would break this line.
    engineStart->text = start.GetObject().GetTransform().Find("Caption")->GetObject().GetComponent<engine::Text>();
    engineStart->CarControls = hud.controls;
    engine::Ref<game::EngineStart> engineRef = engineStart;
    engine::Ref<game::FuelConsumption> fuelRef = hud.fuel;
    // The listener is added here and not passed to ButtonAt because it needs the EngineStart
    // component, which can be created just after the button exists.
    start.OnClick().AddListener([engineRef, fuelRef] {
        if (engineRef) engineRef->ButtonClick();
        // The gauge refreshes while the engine runs.
        if (fuelRef) fuelRef->StartComsumption();
    });
    hud.engineStartButton = &start.GetObject();

    // ---- Objective panel ----
    SceneObject* card = nullptr;
    SceneObject* objective = Screen(*canvas, "ObjectivePanel", {660, 400}, card);
    // The title is appended after a dot when the level has one; otherwise the heading is just
    // "LEVEL 3", for example.
    LabelAt(*card, "ObjectiveTitle", "LEVEL " + std::to_string(levelNumber) + (level && !level->Title.empty() ? " \u00B7 " + level->Title : ""),
            34, {0.5f, 1}, {0, -50}, {620, 50}, engine::TextAnchor::MiddleCenter, kGold, true);
    LabelAt(*card, "ObjectiveText", level ? level->Objective : "", 24, {0.5f, 1}, {0, -140}, {580, 100},
            engine::TextAnchor::MiddleCenter, Color::White());
    if (level) {
        const std::string stats[3][2] = {{"TIME", Clock(level->Time)},
                                         {"CHANCES", std::to_string(level->NoOfChances)},
                                         {"REWARD", std::to_string(level->CashReward)}};
        for (int i = 0; i < 3; ++i) {
            SceneObject* chip = Node(*card, std::string("ObjectiveStat") + std::to_string(i));
            // The chips are centred at x = -200, 0 and 200. At 180 wide they leave gaps of 20.
            Place(*chip, {0.5f, 0}, {0.5f, 0.5f}, {-200.0f + 200.0f * static_cast<float>(i), 150}, {180, 70});
            Panel(*chip, kChip);
            LabelAt(*chip, "Caption", stats[i][0], 15, {0.5f, 1}, {0, -15}, {170, 22}, engine::TextAnchor::MiddleCenter, {0.8f, 0.85f, 0.95f, 1.0f});
            LabelAt(*chip, "Value", stats[i][1], 28, {0.5f, 0}, {0, 22}, {170, 36}, engine::TextAnchor::MiddleCenter, Color::White(), true);
        }
    }
    engine::Button& objectiveOk =
        CardButton(*card, "ObjectiveOkButton", "LET'S GO", {0.5f, 0}, {0, 55}, {260, 64}, kOrange, call(&C::Ok_Objective), 28);
    objective->SetActive(false);
    hud.objectivePanel = objective;
    // Under the level's screens, so they cover its cards.
    if (levelNumber == 1) BuildTutorial(*canvas, objectiveOk);

    using H = game::GameplayScreensHandler;

    // ---- Pause ----
    SceneObject* pause = Screen(*canvas, H::kPauseScreenName, {460, 500}, card);
    LabelAt(*card, "PauseTitle", "PAUSED", 40, {0.5f, 1}, {0, -55}, {400, 56}, engine::TextAnchor::MiddleCenter, kGold, true);
    CardButton(*card, "ResumeButton", "RESUME", {0.5f, 0.5f}, {0, 70}, {300, 66}, kGreen, call(&C::ResumeButtonPressed), 28);
    CardButton(*card, "VehiclesButton", "VEHICLES", {0.5f, 0.5f}, {0, -15}, {300, 66}, {0.45f, 0.3f, 0.75f, 1.0f},
               call(&C::VehicleSelectionPressed), 28);
    CardButton(*card, "RestartButton", "RESTART", {0.5f, 0.5f}, {0, -100}, {300, 66}, kBlue, call(&C::RestartButtonPressed), 28);
    CardButton(*card, "HomeButton", "HOME", {0.5f, 0.5f}, {0, -185}, {300, 66}, kOrange, call(&C::HomeButtonPressed), 28);
    hud.pauseScreen = pause;

    // ---- Complete: stars, reward, bonus, damage ----
    SceneObject* complete = Screen(*canvas, H::kCompleteScreenName, {700, 500}, card);
    LabelAt(*card, "CompleteTitle", "LEVEL COMPLETE!", 40, {0.5f, 1}, {0, -50}, {640, 56}, engine::TextAnchor::MiddleCenter, kGold, true);
    // Each position holds a faint slot with a gold star exactly over it, so hiding a star uncovers
    // its slot. The middle pair sits 10 units higher. hud.stars is filled from left to right.
    for (int i = 0; i < 3; ++i) {
        const float x = -110.0f + 110.0f * static_cast<float>(i);
        const float y = i == 1 ? -125.0f : -135.0f;
        LabelAt(*card, "StarSlot" + std::to_string(i), "\u2605", 84, {0.5f, 1}, {x, y}, {120, 124}, engine::TextAnchor::MiddleCenter, {1, 1, 1, 0.18f});
        hud.stars.push_back(&LabelAt(*card, "Star" + std::to_string(i), "\u2605", 84, {0.5f, 1}, {x, y}, {120, 124}, engine::TextAnchor::MiddleCenter, kGold).GetObject());
    }
    const char* rows[3] = {"CASH REWARD", "DAMAGE BONUS", "DAMAGE"};
    const char* valueNames[3] = {"CashRewardText", "BonusText", "DamageText"};
    // Pointers to the Hud's own fields, so the loop can fill them by index. The three arrays run
    // in parallel: a new row needs an entry in each, and a higher count in the array sizes and the
    // loop.
    engine::Ref<engine::Text>* values[3] = {&hud.cashReward, &hud.bonusText, &hud.damageText};
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = Node(*card, std::string("CompleteRow") + std::to_string(i));
        // Rows are 46 apart and 40 high, so their centres lie at -225, -271 and -317 with 6 units
        // between them.
        Place(*row, {0.5f, 1}, {0.5f, 0.5f}, {0, -225.0f - 46.0f * static_cast<float>(i)}, {480, 40});
        Panel(*row, kChip);
        LabelAt(*row, "Caption", rows[i], 20, {0, 0.5f}, {130, 0}, {240, 36}, engine::TextAnchor::MiddleLeft, {0.8f, 0.85f, 0.95f, 1.0f});
        *values[i] = &LabelAt(*row, valueNames[i], "0", 24, {1, 0.5f}, {-110, 0}, {200, 36}, engine::TextAnchor::MiddleRight, Color::White(), true);
    }
    // The three buttons are 190 wide with centres 220 apart, which leaves gaps of 30.
    CardButton(*card, "HomeButton", "HOME", {0.5f, 0}, {-220, 55}, {190, 64}, kOrange, call(&C::HomeButtonPressed), 26);
    CardButton(*card, "RestartButton", "RETRY", {0.5f, 0}, {0, 55}, {190, 64}, kBlue, call(&C::RestartButtonPressed), 26);
    CardButton(*card, "NextLevelButton", "NEXT", {0.5f, 0}, {220, 55}, {190, 64}, kGreen, call(&C::NextButtonPressed), 26);
    hud.completeScreen = complete;

    // ---- Fail ----
    SceneObject* fail = Screen(*canvas, H::kFailScreenName, {560, 380}, card);
    LabelAt(*card, "FailTitle", "LEVEL FAILED", 40, {0.5f, 1}, {0, -55}, {520, 56}, engine::TextAnchor::MiddleCenter, {1.0f, 0.4f, 0.3f, 1.0f}, true);
    LabelAt(*card, "FailText", "Out of time or out of chances. Try again!", 22, {0.5f, 0.5f}, {0, 20}, {500, 60},
            engine::TextAnchor::MiddleCenter, Color::White());
    CardButton(*card, "HomeButton", "HOME", {0.5f, 0}, {-120, 60}, {200, 64}, kOrange, call(&C::HomeButtonPressed), 26);
    CardButton(*card, "RestartButton", "RETRY", {0.5f, 0}, {120, 60}, {200, 64}, kBlue, call(&C::RestartButtonPressed), 26);
    hud.failScreen = fail;

    // The vehicle panel, over the pause screen it is opened from.
    BuildVehiclePanel(*canvas, controller);
    return hud;
}

}  // namespace content::gameplay

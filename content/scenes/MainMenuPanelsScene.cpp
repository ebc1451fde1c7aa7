/*
 * Builds the main menu scene: a yard with the selected truck on a turntable, a camera that glides
 * or orbits, and the panels and dialogs on one canvas. Each panel builder creates its widgets,
 * stores what the MainMenuSceneHandler must reach in the handler's public fields, and gives its
 * buttons callbacks that lead back to the handler. Stored progress, names and the selected truck
 * are read once, during the build. Order matters: the truck exists before the vehicle panel looks
 * up its name, and the title screen before the main panel's button back to it. The title screen is
 * the one panel left active.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "content/VehicleTable.h"
#include "content/models/VehicleModels.h"
#include "content/scenes/AdFacadePart.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScreen.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/MenuCameras.h"
#include "game/menus/MenuSettings.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/LevelProgress.h"
#include "game/ui/animation/UIViewAnimationEvents.h"
#include "game/ui/sound/SoundController.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using game::MainMenuSceneHandler;
using widgets::Caption;
using widgets::Child;
using widgets::Glyph;
using widgets::IconPushButton;
using widgets::Place;
using widgets::PushButton;

// Colours come in pairs, a face and a darker base of the same hue, and the button helpers take
// them in that order.
const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kTealFace(0.10f, 0.70f, 0.66f, 1.0f), kTealBase(0.05f, 0.45f, 0.44f, 1.0f);
const Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
const Color kOrangeFace(1.0f, 0.67f, 0.15f, 1.0f), kOrangeBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kPurpleFace(0.55f, 0.38f, 0.85f, 1.0f), kPurpleBase(0.34f, 0.22f, 0.56f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f), kMuted(0.78f, 0.84f, 0.92f, 1.0f), kGold(1.0f, 0.84f, 0.25f, 1.0f);
const Color kRing(1.0f, 0.96f, 0.70f, 1.0f);

// While the menu camera glides, it moves on to the next pose every few seconds, so the yard behind
// the main panel is never a still picture. Held upright, the view widens so the truck still fits.
class MenuCameraTour : public engine::Behaviour {
  public:
    // Visited in list order and wrapped at the end. The first entry should be the pose Glide
    // already heads for, since the first switch goes to the second entry.
    std::vector<engine::Ref<SceneObject>> Poses;
    engine::Ref<game::CamMovement> Glide;
    engine::Ref<engine::Camera> View;
    // Seconds between poses, counted in unscaled time.
    float Every = 7.0f;

    // The two halves are independent: the field of view is kept up even while the glide is off,
    // but the pose timer runs just while the glide is active.
    void Update() override {
        if (View) {
            const Vector2 screen = engine::UiScreen::Of(GetRuntime()).Size();
            // Set on each update, so turning the phone takes effect at once: 1080 by 1920 gives 84
            // degrees, 1920 by 1080 gives 48. A square screen counts as landscape.
            View->SetFieldOfView(screen.y > screen.x ? 84.0f : 48.0f);
        }
        // The empty check also guards the modulo below against dividing by zero. Leaving here
        // keeps the elapsed time, so a glide stopped after 5 seconds moves on 2 seconds after it
        // resumes.
        if (!Glide || Poses.empty() || !Glide->IsActiveAndEnabled()) return;
        elapsed_ += Clock().UnscaledDeltaTime();
        if (elapsed_ < Every) return;
        // Starts again from zero instead of carrying the overshoot, so after a long frame there is
        // one switch, not several in a row.
        elapsed_ = 0.0f;
        // With two poses the index runs 1, 0, 1, 0.
        next_ = (next_ + 1) % Poses.size();
        Glide->newTransform = Poses[next_];
    }

  private:
    float elapsed_ = 0.0f;
    // Index of the pose last handed to Glide; zero stands for the one the scene builder set.
    size_t next_ = 0;
};

// The three-button quality setting marks the choice the engine runs at now.
class QualityMarks : public engine::Behaviour {
  public:
    // Position k holds the mark of choice k, the same number that goes to SetQualitySettings.
    std::vector<engine::Ref<SceneObject>> Marks;
    // Marks the level already in force before a choice has been tapped.
    void Start() override { Refresh(); }
    void Refresh() {
        const int level = GetRuntime().Platform().QualityLevel();
        // A button number is not an engine level, so each is translated before comparing. If no
        // choice maps to the running level, no mark is shown.
        for (size_t k = 0; k < Marks.size(); ++k)
            if (Marks[k]) Marks[k]->SetActive(game::SettingController::EngineLevelFor(static_cast<int>(k)) == level);
    }
};

// A pose for the menu camera: where it stands and what it looks at.
SceneObject& Pose(engine::Scene& scene, const std::string& name, Vector3 at, Vector3 lookAt) {
    // The position is set before LookAt, because the direction is worked out from where the object
    // stands.
    SceneObject* pose = scene.CreateObject(name);
    pose->GetTransform().SetPosition(at);
    pose->GetTransform().LookAt(lookAt);
    return *pose;
}

// A full-screen panel that slides in from `from` and out again.
SceneObject& Panel(SceneObject& canvas, const std::string& name, Vector2 from) {
    // The panel comes back active. The builders that want it hidden switch it off after filling
    // it, and the main panel is switched off by the scene builder.
    SceneObject& panel = Child(canvas, name);
    panel.AddComponent<engine::RectTransform>()->Stretch();
    widgets::SlideInOut(panel, from);
    return panel;
}

// A card of the style on `parent`, placed.
SceneObject& CardAt(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                    float alpha = 0.92f) {
    // One anchor serves for the parent and for the card itself, so the offset runs between
    // matching corners. With (0, 1), a position of (40, -50) puts the card's top left corner 40
    // right of and 50 below the parent's.
    SceneObject& card = Child(parent, name);
    Place(card, anchor, anchor, position, size);
    widgets::Card(card, Color(0.10f, 0.16f, 0.28f, alpha));
    return card;
}

// Places a text with the same single-anchor rule as CardAt and returns it, so callers can chain an
// alignment.
engine::Text& TextAt(SceneObject& parent, const std::string& name, const std::string& text, const char* record,
                     int size, Vector2 anchor, Vector2 position, Vector2 box) {
    SceneObject& o = Child(parent, name);
    Place(o, anchor, anchor, position, box);
    engine::Text& t = widgets::StyledText(o, text, record);
    t.SetFontSize(size);
    return t;
}

// A coin balance chip whose amount is the handler's income text.
engine::Text& Income(SceneObject& parent, engine::Runtime& runtime, const std::string& name, Vector2 anchor,
                     Vector2 position) {
    // Returns the amount text, which the caller stores in the handler; it reads 0 until the
    // handler writes a balance. Inside the 210-wide chip the icon takes 10 to 58 and the amount 64
    // to 200.
    SceneObject& chip = Child(parent, name);
    Place(chip, anchor, anchor, position, Vector2(210.0f, 60.0f));
    widgets::StyledImage(chip, widgets::record::kChip);
    SceneObject& icon = Child(chip, "Icon");
    Place(icon, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(10.0f, 0.0f), Vector2(48.0f, 48.0f));
    widgets::Icon(icon, Glyph(runtime, "coins"), 30, kGold);
    // The panel's own prefix keeps the two amounts apart by object name, as in TotalIncomeMMAmount
    // and TotalIncomeVSAmount.
    SceneObject& amount = Child(chip, name + "Amount");
    Place(amount, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(64.0f, 0.0f), Vector2(136.0f, 56.0f));
    engine::Text& text = Caption(amount, "Caption", "0", 28, kWhite);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// A button calling `operation` on the handler.
std::function<void()> Call(engine::Ref<MainMenuSceneHandler> menu, void (MainMenuSceneHandler::*operation)()) {
    // Reference and operation are copied into the callback, and the handler is tested at the
    // moment of the click rather than when the button is built.
    return [menu, operation] {
        if (menu) (menu.Get()->*operation)();
    };
}

// The same after the shared click, for the operations that do not click themselves.
std::function<void()> ClickThen(engine::Ref<game::SoundController> click, std::function<void()> then) {
    // The sound comes first, so it has been asked for before an operation that may change the
    // scene. A missing sound controller costs just the click. The operation itself is called
    // untested, so it must not be an empty function.
    return [click, then] {
        if (click) click->ButtonClick();
        then();
    };
}

void BuildYardAndTruck(engine::Scene& scene, SceneObject*& centre) {
    gameplay::BuildYard(scene);
    engine::Runtime& runtime = scene.GetRuntime();
    const std::vector<VehicleRecord> table = LoadVehicleTable(runtime);
    // Set before the early return below, so the camera has something to orbit even when the
    // vehicle table is empty.
    centre = scene.CreateObject("ShowcaseCentre");
    centre->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    if (table.empty()) return;
    const int stored = runtime.Store().GetInt(game::kSelectedVehicleNumKey, 0);
    // A stored number outside the table falls back to the first vehicle: with 4 records, 7 and -1
    // both give 0. The sign is tested first, because a negative number cast to size_t would become
    // huge.
    const size_t index = stored >= 0 && static_cast<size_t>(stored) < table.size() ? static_cast<size_t>(stored) : 0;
    const VehicleRecord& record = table[index];
    SceneObject* truck = scene.CreateObject("ShowcaseVehicle");
    truck->SetTag(game::DragMouseOrbitDefault::kTargetTag);
    // Standing on its springs on the turntable's plate.
    truck->GetTransform().SetPosition({0.0f, models::RideHeight(record.Chassis) + 0.04f, 0.0f});
    truck->GetTransform().SetEulerAngles({0.0f, 150.0f, 0.0f});
    gameplay::BuildBodyModel(*truck, record.Body, record.Chassis, record.Paint, record.Trim, true);
    auto* specs = truck->AddComponent<game::VehicleSpecifications>();
    // BuildVehiclePanel finds this component through the object's name and shows the text on its
    // card.
    specs->Name = record.Name;
    auto plate = gameplay::Paint(scene, {0.55f, 0.58f, 0.62f, 1.0f}, 0.7f);
    auto rim = gameplay::Paint(scene, {1.0f, 0.67f, 0.15f, 1.0f}, 0.3f);
    SceneObject* stand = scene.CreateObject("Turntable");
    // The plate's thickness of 0.04 is the same amount added to the truck's ride height above.
    // Change one without the other and the wheels float or sink.
    gameplay::Piece(*stand, engine::PrimitiveType::Cylinder, "TurntablePlate", {0.0f, 0.02f, 0.0f}, {8.0f, 0.04f, 8.0f},
                    plate);
    // Wider and thinner than the plate, so it shows as a ring 0.3 wide around it.
    gameplay::Piece(*stand, engine::PrimitiveType::Cylinder, "TurntableRim", {0.0f, 0.0f, 0.0f}, {8.6f, 0.03f, 8.6f},
                    rim);
}

void BuildMainPanel(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler,
                    engine::Ref<game::SoundController> click, engine::Ref<SceneObject> startPanel) {
    // The callbacks hold this reference by value, since the handler parameter ends with the
    // function while the buttons live on.
    engine::Ref<MainMenuSceneHandler> menu = &handler;
    SceneObject& panel = Panel(canvas, "MainMenuPanel", Vector2(-420.0f, 0.0f));
    handler.MainMenu = &panel;

    SceneObject& title = Child(panel, "MainMenuTitle");
    Place(title, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(40.0f, -96.0f), Vector2(520.0f, 80.0f));
    widgets::Title(title, "DEPOT DRIVE", widgets::TitleScale::Screen).SetAlignment(engine::TextAnchor::MiddleLeft);

    // The column of choices on the left; the yard and the truck stay in view on the right.
    SceneObject& column = CardAt(panel, "MainMenuCard", Vector2(0.0f, 0.5f), Vector2(40.0f, -50.0f),
                                 Vector2(420.0f, 470.0f), 0.82f);
    struct Choice {
        const char* name;
        const char* icon;
        const char* caption;
        Color face, base;
        std::function<void()> onClick;
    };
    // Table order is the order down the card. The operations here are wrapped in ClickThen, so the
    // shared sound comes from the button.
    const Choice choices[] = {
        {"PlayButton", "play", "PLAY", kGreenFace, kGreenBase,
         ClickThen(click, Call(menu, &MainMenuSceneHandler::StartButtonPressed))},
        {"GarageButton", "truck", "MY TRUCK", kOrangeFace, kOrangeBase,
         ClickThen(click, Call(menu, &MainMenuSceneHandler::GarageButtonPressed))},
        {"CompanyProfileButton", "building", "COMPANY", kTealFace, kTealBase,
         ClickThen(click, Call(menu, &MainMenuSceneHandler::CompanyProfileButtonPressed))},
        {"WatchVideoButton", "film", "FREE COINS", kPurpleFace, kPurpleBase,
         ClickThen(click, Call(menu, &MainMenuSceneHandler::WatchVideoAd))},
    };
    // Runs down from the card's top edge. The tops fall at -34, -166, -272 and -378, and the last
    // button ends at -464 in a card 470 high, so a fifth choice needs a taller card.
    float y = -34.0f;
    for (const Choice& c : choices) {
        // Compared as a string, because comparing the two character pointers would test addresses
        // instead of text.
        const bool big = std::string(c.name) == "PlayButton";
        engine::Button& b = IconPushButton(column, c.name, Glyph(runtime, c.icon), c.caption, big ? 40 : 28, c.face,
                                           c.base, c.onClick);
        const float h = big ? 112.0f : 86.0f;
        Place(b.GetObject(), Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(360.0f, h));
        y -= h + 20.0f;
    }

    handler.TotalIncome_MM = &Income(panel, runtime, "TotalIncomeMM", Vector2(0.0f, 1.0f), Vector2(40.0f, -20.0f));
    const Vector2 square(76.0f, 72.0f);
    // Given Call without ClickThen, which is meant for operations that make no click of their own.
    engine::Button& settings = IconPushButton(panel, "SettingsButton", Glyph(runtime, "gear"), "", 30, kNavyFace,
                                              kNavyBase, Call(menu, &MainMenuSceneHandler::SettingsBtnPressed));
    Place(settings.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-24.0f, -22.0f), square);
    // Back to the title screen under the menu.
    engine::Button& title2 = IconPushButton(panel, "TitleScreenButton", Glyph(runtime, "house"), "", 30, kNavyFace,
                                            kNavyBase, [menu, startPanel] {
                                                // The title screen is switched on again before the
                                                // handler is told to go back. It is captured here
                                                // because BuildStartPanel does not store it in the
                                                // handler.
                                                if (startPanel) startPanel->SetActive(true);
                                                if (menu) menu->BackToStartingScreen();
                                            });
    // The settings button ends 100 from the right edge, 24 plus its width of 76, so -116 leaves a
    // gap of 16.
    Place(title2.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-116.0f, -22.0f), square);
}

void BuildVehiclePanel(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler,
                       engine::Ref<game::SoundController> click) {
    engine::Ref<MainMenuSceneHandler> menu = &handler;
    SceneObject& panel = Panel(canvas, "VehicleSelectionPanel", Vector2(0.0f, -300.0f));
    handler.VehicleSelection = &panel;
    engine::Button& back = IconPushButton(panel, "VehicleBackButton", Glyph(runtime, "chevron-left"), "BACK", 24,
                                          kNavyFace, kNavyBase,
                                          ClickThen(click, Call(menu, &MainMenuSceneHandler::BackToMMPressed)));
    Place(back.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -22.0f), Vector2(170.0f, 68.0f));
    handler.TotalIncome_VS = &Income(panel, runtime, "TotalIncomeVS", Vector2(1.0f, 1.0f), Vector2(-24.0f, -22.0f));

    SceneObject& card = CardAt(panel, "VehicleCard", Vector2(0.5f, 0.0f), Vector2(0.0f, 24.0f), Vector2(900.0f, 150.0f));
    // Shown when the vehicle table was empty and no truck was built. Otherwise the name is copied
    // once, now, so the yard must be built before this panel.
    std::string name = "Your truck";
    if (auto* truck = runtime.Find("ShowcaseVehicle"))
        if (auto* specs = truck->GetComponent<game::VehicleSpecifications>()) name = specs->Name;
    TextAt(card, "VehicleName", name, widgets::record::kHeading, 36, Vector2(0.0f, 0.5f), Vector2(36.0f, 22.0f),
           Vector2(420.0f, 50.0f))
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    TextAt(card, "VehicleHint", "Drag to look around your truck", widgets::record::kLabel, 22, Vector2(0.0f, 0.5f),
           Vector2(36.0f, -28.0f), Vector2(420.0f, 36.0f));
    engine::Button& garage = IconPushButton(card, "OpenGarageButton", Glyph(runtime, "warehouse"), "GARAGE", 24,
                                            kTealFace, kTealBase, ClickThen(click, [] {
                                                // Leaves this scene through the application's
                                                // loader, so the handler is not involved and nothing
                                                // needs capturing.
                                                game::KIROApplication::LoadLevel(kGarageSceneName);
                                            }));
    Place(garage.GetObject(), Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-272.0f, 0.0f), Vector2(214.0f, 76.0f));
    // The level panel takes the screen: this one steps aside rather than show through it.
    engine::Ref<SceneObject> self = &panel;
    engine::Button& levels = IconPushButton(card, "PickLevelButton", Glyph(runtime, "flag-checkered"), "LEVELS", 26,
                                            kGreenFace, kGreenBase, [menu, self] {
                                                if (self) game::HideView(*self);
                                                if (menu) menu->LevelSelectionPressed();
                                            });
    Place(levels.GetObject(), Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-36.0f, 0.0f), Vector2(220.0f, 76.0f));
    // Switched off after it is filled; the handler keeps its pointer from above and can bring it
    // back.
    panel.SetActive(false);
}

void BuildLevelPanel(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler,
                     engine::Ref<game::SoundController> click) {
    engine::Ref<MainMenuSceneHandler> menu = &handler;
    SceneObject& panel = Panel(canvas, "LevelSelectionPanel", Vector2(0.0f, -320.0f));
    handler.LevelSelection = &panel;
    engine::Ref<SceneObject> self = &panel;
    // The dimming picture is on the panel itself, so it covers the full screen behind the grid and
    // slides with it.
    widgets::StyledImage(panel, widgets::record::kDim);

    SceneObject& title = Child(panel, "LevelSelectionTitle");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -22.0f), Vector2(560.0f, 70.0f));
    widgets::Title(title, "Select Level", widgets::TitleScale::Screen);
    engine::Button& back = IconPushButton(panel, "LevelBackButton", Glyph(runtime, "chevron-left"), "BACK", 24,
                                          kNavyFace, kNavyBase,
                                          ClickThen(click, Call(menu, &MainMenuSceneHandler::BackToMMPressed)));
    Place(back.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(24.0f, -22.0f), Vector2(170.0f, 68.0f));
    engine::Button& truck = IconPushButton(panel, "ChangeTruckButton", Glyph(runtime, "truck"), "TRUCK", 24,
                                           kOrangeFace, kOrangeBase, [menu, self] {
                                               if (self) game::HideView(*self);
                                               if (menu) menu->BackToVehicleSelection();
                                           });
    Place(truck.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-24.0f, -22.0f), Vector2(180.0f, 68.0f));

    // Ten tiles in two rows; a locked one is greyed out and takes no tap.
    constexpr int kLevels = 10, kColumns = 5;
    constexpr float kTile = 140.0f, kGap = 28.0f;
    // Read once while the scene is built, so a level opened later shows after the menu is built
    // again.
    const int unlocked = game::LevelProgress::UnlockedLevelsCount(runtime.Store());
    // The size follows from the tiles: 5 x 140 + 4 x 28 + 70 = 882 wide and 2 x 140 + 28 + 70 =
    // 378 high, where the 70 is a margin of 35 on both sides. The height is written for two rows,
    // so more levels need a change here too.
    SceneObject& grid = CardAt(panel, "LevelGrid", Vector2(0.5f, 0.5f), Vector2(0.0f, -30.0f),
                               Vector2(kColumns * kTile + (kColumns - 1) * kGap + 70.0f, 2 * kTile + kGap + 70.0f),
                               0.9f);
    for (int i = 0; i < kLevels; ++i) {
        // Indices start at 0 and captions at 1: with 3 levels unlocked, indices 0 to 2 are open
        // and read 1 to 3. SelectLevel gets the index, not the caption.
        const bool open = i < unlocked;
        engine::Button& tile =
            PushButton(grid, "LevelTile" + std::to_string(i), open ? std::to_string(i + 1) : "", 56,
                       open ? kOrangeFace : kNavyFace, open ? kOrangeBase : kNavyBase, ClickThen(click, [menu, i] {
                           if (menu) menu->SelectLevel(i);
                       }));
        // Index 7 lands in row 1, column 2, which places it at x = 35 + 2 x 168 = 371 and y = -35
        // - 168 = -203.
        const int row = i / kColumns, column = i % kColumns;
        Place(tile.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
              Vector2(35.0f + column * (kTile + kGap), -35.0f - row * (kTile + kGap)), Vector2(kTile, kTile));
        if (!open) {
            tile.SetInteractable(false);
            // The lock goes on the child named Face that PushButton makes, so it sits on the
            // button's visible front. The result is used without a test, so that name must stay in
            // step with the widget.
            engine::Transform* face = tile.GetObject().GetTransform().Find("Face");
            SceneObject& lock = Child(face->GetObject(), "LevelTileLock" + std::to_string(i));
            lock.AddComponent<engine::RectTransform>()->Stretch();
            widgets::StyledText(lock, Glyph(runtime, "lock"), widgets::record::kIcon).SetFontSize(44);
        }
    }
    panel.SetActive(false);
}

// Sound, the control mode and the three-button graphics quality.
void BuildSettings(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler,
                   engine::Ref<game::SoundController> click) {
    engine::Ref<MainMenuSceneHandler> menu = &handler;
    // Named references, not a structured binding: the lambdas below capture them.
    widgets::Modal modal = widgets::ModalCard(canvas, "SettingsDialog", "SettingsCard", Vector2(720.0f, 560.0f));
    SceneObject& dialog = modal.dialog;
    SceneObject& card = modal.card;
    // The handler gets the dialog rather than its card, so that showing or hiding it takes in the
    // whole modal.
    handler.SettingsDialog = &dialog;
    SceneObject& title = Child(card, "SettingsTitle");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -20.0f), Vector2(400.0f, 60.0f));
    widgets::Title(title, "SETTINGS", widgets::TitleScale::Dialogue);
    // Takes the distance down from the card's top as a positive number and negates it for the
    // anchor at the top left.
    auto label = [&](const std::string& name, const std::string& text, float top) {
        TextAt(card, name, text, widgets::record::kLabel, 26, Vector2(0.0f, 1.0f), Vector2(40.0f, -top),
               Vector2(180.0f, 60.0f));
    };

    // Sound: a switch whose icon follows it (TogleHandler shows one of the two icons).
    label("SoundLabel", "Sound", 92.0f);
    SceneObject& sound = Child(card, "SoundToggle");
    Place(sound, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-40.0f, -92.0f), Vector2(220.0f, 60.0f));
    // The chip has to accept raycasts, because it is the surface that receives taps for the toggle
    // added below.
    widgets::StyledImage(sound, widgets::record::kChip).SetRaycastTarget(true);
    SceneObject& on = Child(sound, "SoundOnIcon");
    Place(on, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(14.0f, 0.0f), Vector2(60.0f, 56.0f));
    widgets::StyledText(on, Glyph(runtime, "volume-high"), widgets::record::kIcon).SetColor(kGold);
    // Shares its box with the other icon, so exactly one of the two should be active.
    SceneObject& off = Child(sound, "SoundOffIcon");
    Place(off, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(14.0f, 0.0f), Vector2(60.0f, 56.0f));
    widgets::StyledText(off, Glyph(runtime, "volume-xmark"), widgets::record::kIcon).SetColor(kMuted);
    SceneObject& state = Child(sound, "SoundState");
    Place(state, Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-20.0f, 0.0f), Vector2(120.0f, 56.0f));
    handler.SoundState = &Caption(state, "Caption", "ON", 26, kWhite);
    auto* toggle = sound.AddComponent<engine::Toggle>();
    const bool soundOn = !game::SoundIsOff(runtime);
    // Set without notifying, so that showing the stored state is not taken for a tap by the
    // player.
    toggle->SetIsOnWithoutNotify(soundOn);
    // No notification went out, so the icons are matched to the stored state by hand here.
    on.SetActive(soundOn);
    off.SetActive(!soundOn);
    // The new value is dropped, because SoundSettings takes no argument. The switch must therefore
    // start in step with the stored setting, or the two would stay opposite.
    toggle->OnValueChanged().AddListener([menu](bool) {
        if (menu) menu->SoundSettings();
    });
    auto* icons = sound.AddComponent<game::TogleHandler>();
    icons->Tog = toggle;
    icons->OnOn = &on;
    icons->OnOff = &off;

    // Control mode: three options; the ring round one (each option's first child) marks the stored mode.
    label("ControlsLabel", "Controls", 166.0f);
    struct Option {
        const char* name;
        const char* caption;
        void (MainMenuSceneHandler::*operation)();
    };
    // The order sets the position on the card and the index in the handler's controls list, so
    // entries cannot be swapped for looks alone.
    const Option modes[] = {{"ControlButtonsButton", "BUTTONS", &MainMenuSceneHandler::UI_Controls},
                            {"ControlWheelButton", "WHEEL", &MainMenuSceneHandler::SteeringControls},
                            {"ControlTiltButton", "TILT", &MainMenuSceneHandler::AccelerometerControls}};
    // Shared by the control and quality rows. The options start at 40, 258 and 476 with a gap of
    // 14, and the third ends at 680, leaving 40 in the 720-wide card. The ring is handed back
    // through the last parameter.
    auto optionRow = [&](const std::string& prefix, int k, float top, SceneObject*& mark) -> SceneObject& {
        SceneObject& option = Child(card, prefix + std::to_string(k));
        Place(option, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(40.0f + k * 218.0f, -top),
              Vector2(204.0f, 72.0f));
        mark = &Child(option, prefix + "Mark" + std::to_string(k));
        // Reaches 8 beyond the option on all four sides. The button is added later and covers the
        // middle, so what remains visible is the rim.
        mark->AddComponent<engine::RectTransform>()->Stretch(Vector2(-8.0f, -8.0f), Vector2(8.0f, 8.0f));
        widgets::Picture(*mark, art::kRing, kRing).SetRaycastTarget(false);
        return option;
    };
    for (int k = 0; k < 3; ++k) {
        SceneObject* mark = nullptr;
        SceneObject& option = optionRow("ControlOption", k, 218.0f, mark);
        // The shared helper would leave the name ControlOptionMark0; this gives the control rings
        // their own shorter names.
        mark->SetName("ControlMark" + std::to_string(k));
        engine::Button& b = PushButton(option, modes[k].name, modes[k].caption, 24, kNavyFace, kNavyBase,
                                       Call(menu, modes[k].operation));
        b.GetObject().GetComponent<engine::RectTransform>()->Stretch();
        // Added in table order. The ring must remain the option's first child, since that is how
        // it is told from the button.
        handler.controls.push_back(&option);
    }

    // Quality: three choices, applied at once and not kept.
    label("QualityLabel", "Quality", 298.0f);
    auto* quality = dialog.AddComponent<game::SettingController>();
    quality->SettingScreen = &dialog;
    // Sits on the dialog beside the setting controller; its list is filled in the loop below.
    auto* marks = dialog.AddComponent<QualityMarks>();
    engine::Ref<game::SettingController> qualityRef = quality;
    engine::Ref<QualityMarks> marksRef = marks;
    const char* qualities[] = {"SIMPLE", "BEAUTIFUL", "FANTASTIC"};
    for (int k = 0; k < 3; ++k) {
        SceneObject* mark = nullptr;
        SceneObject& option = optionRow("QualityOption", k, 350.0f, mark);
        // Pushed in the order of k, which is what lets Refresh turn a list position into a quality
        // choice.
        marks->Marks.push_back(mark);
        engine::Button& b = PushButton(option, std::string("Quality") + qualities[k] + "Button", qualities[k], 22,
                                       kTealFace, kTealBase, ClickThen(click, [qualityRef, marksRef, k] {
                                           // The level is applied before the marks are refreshed,
                                           // because Refresh reads back the level the platform
                                           // reports.
                                           if (qualityRef) qualityRef->SetQualitySettings(k);
                                           if (marksRef) marksRef->Refresh();
                                       }));
        b.GetObject().GetComponent<engine::RectTransform>()->Stretch();
    }

    engine::Button& close = PushButton(card, "SettingsCloseButton", "DONE", 28, kGreenFace, kGreenBase,
                                       Call(menu, &MainMenuSceneHandler::closeSettings));
    Place(close.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 28.0f), Vector2(240.0f, 76.0f));
    // Hidden until asked for, like the panels; the components added above stay attached.
    dialog.SetActive(false);
}

// The company as the player set it up: its name and the driver's.
void BuildCompanyProfile(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler,
                         engine::Ref<game::SoundController> click) {
    widgets::Modal modal = widgets::ModalCard(canvas, "CompanyProfile", "CompanyProfileCard", Vector2(620.0f, 400.0f));
    SceneObject& dialog = modal.dialog;
    SceneObject& card = modal.card;
    handler.CompanyProfile = &dialog;
    SceneObject& title = Child(card, "CompanyProfileTitle");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -22.0f), Vector2(500.0f, 60.0f));
    widgets::Title(title, "MY COMPANY", widgets::TitleScale::Dialogue);
    // Both names are read during the build, so a change to the store shows the next time the menu
    // is built.
    const engine::KeyValueStore& store = runtime.Store();
    const std::string company = store.GetString("CompanyName", "");
    const std::string driver = store.GetString("DriverName", "");
    SceneObject& badge = Child(card, "CompanyBadge");
    Place(badge, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(40.0f, -110.0f), Vector2(130.0f, 130.0f));
    widgets::StyledImage(badge, widgets::record::kChip);
    SceneObject& badgeIcon = Child(badge, "Icon");
    badgeIcon.AddComponent<engine::RectTransform>()->Stretch();
    widgets::StyledText(badgeIcon, Glyph(runtime, "user-tie"), widgets::record::kIcon).SetFontSize(64);
    // A player with no company name yet gets a stock caption, and the driver line below does
    // likewise, so neither is left blank.
    TextAt(card, "CompanyName", company.empty() ? "Depot Drive Haulage" : company, widgets::record::kHeading, 32,
           Vector2(0.0f, 1.0f), Vector2(196.0f, -120.0f), Vector2(390.0f, 50.0f))
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    TextAt(card, "DriverName", driver.empty() ? "Driver: not set up yet" : "Driver: " + driver,
           widgets::record::kLabel, 24, Vector2(0.0f, 1.0f), Vector2(196.0f, -180.0f), Vector2(390.0f, 44.0f));
    engine::Ref<SceneObject> self = &dialog;
    engine::Button& close = PushButton(card, "CompanyProfileCloseButton", "CLOSE", 28, kGreenFace, kGreenBase,
                                       ClickThen(click, [self] {
                                           // Closing needs no handler operation: the dialog hides
                                           // itself and the panel behind it was not changed from
                                           // here.
                                           if (self) game::HideView(*self);
                                       }));
    Place(close.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 28.0f), Vector2(240.0f, 76.0f));
    dialog.SetActive(false);
}

// The title screen the menu opens on: the game's name over the yard and one button in.
SceneObject& BuildStartPanel(SceneObject& canvas, engine::Runtime& runtime, MainMenuSceneHandler& handler) {
    SceneObject& panel = Child(canvas, "StartPanel");
    panel.AddComponent<engine::RectTransform>()->Stretch();
    // Fades in place, unlike the other panels, which slide in from an edge.
    widgets::FadeInOut(panel);
    SceneObject& title = Child(panel, "SceneLabel");
    Place(title, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -110.0f), Vector2(800.0f, 100.0f));
    widgets::Title(title, "DEPOT DRIVE", widgets::TitleScale::Game);
    engine::Ref<MainMenuSceneHandler> menu = &handler;
    engine::Ref<SceneObject> self = &panel;
    engine::Button& go = IconPushButton(panel, "StartGameButton", Glyph(runtime, "play"), "START", 44, kGreenFace,
                                        kGreenBase, [menu, self] {
                                            // Hides itself before the handler starts the menu, the
                                            // reverse of the house button on the main panel. The
                                            // click is added by the scene builder, so there is no
                                            // ClickThen here.
                                            if (self) game::HideView(*self);
                                            if (menu) menu->StartGamePlay();
                                        });
    Place(go.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 80.0f), Vector2(380.0f, 110.0f));
    // Returned to the scene builder, which passes it to the main panel and adds its click sound.
    return panel;
}

}  // namespace

void BuildMainMenuPanelsScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Show);
    // Done ahead of the panels, because the rings in the settings dialog are pictures from this
    // art.
    art::EnsureMenuArt(runtime);

    SceneObject* centre = nullptr;
    BuildYardAndTruck(scene, centre);

    // The menu camera: glides between poses over the yard, orbits the truck on the vehicle panel.
    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    // A starting value equal to the landscape one; the tour component replaces it as soon as it
    // updates.
    cam->SetFieldOfView(48.0f);
    const Vector3 look(0.0f, 1.0f, 0.0f);
    // The title screen frames the truck in the middle; the main panel's poses keep it right of the
    // menu's column.
    SceneObject& title = Pose(scene, "TitleCameraPose", {-7.5f, 3.2f, -8.5f}, look);
    SceneObject& poseA = Pose(scene, "MenuCameraPose", {-7.0f, 3.0f, -8.0f}, {-2.1f, 1.0f, 1.9f});
    SceneObject& poseB = Pose(scene, "MenuCameraPose2", {-9.0f, 4.2f, 2.5f}, {-1.0f, 1.0f, -3.0f});
    // The title pose is copied once and is not part of the tour, so the camera does not come back
    // to it through the glide.
    camera->GetTransform().SetPosition(title.GetTransform().Position());
    camera->GetTransform().SetRotation(title.GetTransform().Rotation());
    auto* orbit = camera->AddComponent<game::DragMouseOrbitDefault>();
    // Orbits the fixed point one unit above the turntable rather than the truck, which may be
    // absent.
    orbit->target = centre;
    orbit->distanceMin = 5.0f;
    orbit->distanceMax = 12.0f;
    orbit->yMinLimit = 4.0f;
    orbit->yMaxLimit = 55.0f;
    auto* glide = camera->AddComponent<game::CamMovement>();
    // The same pose that stands first in the tour's list, so the tour's first switch goes to the
    // second pose.
    glide->newTransform = &poseA;
    glide->speed = 0.6f;
    auto* tour = camera->AddComponent<MenuCameraTour>();
    tour->Poses = {&poseA, &poseB};
    tour->Glide = glide;
    tour->View = cam;

    SceneObject& canvas = parts::Canvas(scene);
    // The panels are laid out for a landscape screen; held upright, the phone shows them whole, smaller.
    canvas.GetComponent<engine::CanvasScaler>()->SetTurnReferenceWithScreen(false);
    SceneObject* controller = scene.CreateObject("MainMenuController");
    auto* handler = controller->AddComponent<MainMenuSceneHandler>();
    controller->AddComponent<game::MainMenuHandler>();
    // Obtained before the panels are built, because their callbacks copy this reference.
    engine::Ref<game::SoundController> click = parts::SharedClickSound(scene);
    handler->sounds = click;
    handler->MainCam = camera;

    // Build order is also drawing order on the canvas: the dialogs come after the panels and so
    // appear over them. The title screen is first because the main panel's button needs it.
    SceneObject& start = BuildStartPanel(canvas, runtime, *handler);
    BuildMainPanel(canvas, runtime, *handler, click, &start);
    BuildVehiclePanel(canvas, runtime, *handler, click);
    BuildLevelPanel(canvas, runtime, *handler, click);
    BuildSettings(canvas, runtime, *handler, click);
    BuildCompanyProfile(canvas, runtime, *handler, click);
    // The main panel does not switch itself off in its builder. After this line the title screen
    // is the one panel showing.
    handler->MainMenu->SetActive(false);
    // Limited to the title screen. The other builders choose the click button by button, and a
    // sweep over those would sound it twice.
    parts::ClickOnEveryButton(start, click);

    // A short black-out over every panel change: it falls to clear and puts itself away.
    SceneObject& blackOut = Child(canvas, "BlackOut");
    blackOut.AddComponent<engine::RectTransform>()->Stretch();
    auto* shade = blackOut.AddComponent<engine::Image>();
    // Clear at rest and closed to raycasts, so a tap during the black-out still reaches the panel
    // below.
    shade->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
    shade->SetRaycastTarget(false);
    auto* fade = blackOut.AddComponent<game::UIViewAnimationEvents>();
    // The defaults are applied first; applied later, they could overwrite the settings that
    // follow.
    fade->ApplyDefaults();
    fade->Loop.enabled = false;
    fade->OnHide.enabled = false;
    fade->OnShow.Time = 0.35f;
    fade->OnShow.IgnoreTimeScale = true;
    fade->OnShow.easeType = tween::EaseType::easeOutQuad;
    fade->OnShow.Fade.enabled = true;
    fade->OnShow.Fade.Alpha = 0.7f;
    // With From, the given alpha is the start and the resting look the end: the shade runs from
    // 0.7 to clear in 0.35 seconds.
    fade->OnShow.Fade.Method = game::AnimationMethod::From;
    engine::Ref<SceneObject> blackOutRef = &blackOut;
    fade->OnShow.OnCompleteEvent.enabled = true;
    // Switching the object off at the end lets the handler replay the black-out by switching it on
    // again.
    fade->OnShow.OnCompleteEvent.Event.AddListener([blackOutRef] {
        if (blackOutRef) blackOutRef->SetActive(false);
    });
    // Starts inactive, so the scene does not open with a black-out.
    blackOut.SetActive(false);
    handler->BlackOut = &blackOut;

    parts::MenuAudio(scene);
}

}  // namespace content

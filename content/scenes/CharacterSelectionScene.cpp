/*
 * Builds the driver picker scene in one pass: the set and its lights, the podiums, the player on
 * foot, the camera, then the canvas with its panels. The row index in kDrivers ties these
 * together, because podiums, camera poses, player models and captions follow that order and are
 * handed to game::CharacterSelection. Button taps reach the picker or
 * game::MySelectionScreenManager through engine::Ref handles, while DriverCaption polls the picker
 * each frame and turns its index into text. The camera chases an empty anchor object until that
 * anchor goes inactive; then DriverCaption sends it to a pose looking at the van.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/VehicleTable.h"
#include "content/scenes/AdFacadePart.h"
#include "content/scenes/CompanyProfile.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/MenuArt.h"
#include "content/scenes/MenuBalance.h"
#include "content/scenes/MenuSound.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/ColorCustomisation.h"
#include "game/menus/MenuCameras.h"
#include "game/menus/SelectionScreens.h"
#include "game/shell/KIROApplication.h"

// The driver picker: four drivers on podiums in the depot's forecourt, the camera gliding from one
// to the next; the chosen one walks out to the van, and Play asks which way to play.

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using gameplay::Paint;
using gameplay::Piece;
using widgets::Caption;
using widgets::Child;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;
using Scheme = game::UI_ColorApply::ContentType;

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kSoft(0.80f, 0.86f, 0.95f, 1.0f);
const Color kGold(1.0f, 0.84f, 0.25f, 1.0f);
const Color kPanel(0.02f, 0.06f, 0.14f, 0.66f);
// The fixed green of DRIVE AS THEM and LET'S GO. Both are made with PushButton directly and get no
// UI_ColorApply here, unlike the buttons that go through SchemeButton.
const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kSchemeBase(0.10f, 0.12f, 0.16f, 1.0f);
// Distance along x between neighbouring podiums. The rims are 1.5 across, so 0.9 stays free
// between two of them; a wider rim or a smaller step closes that gap.
constexpr float kSpacing = 2.4f;

// One row of the picker: the texts DriverCaption shows and the colours Figure paints with. A cap
// has no colour of its own, it takes the shirt's material.
struct Driver {
    const char* name;
    const char* role;
    Color skin, hair, shirt, trousers;
    bool cap;
};

// Row order is the picker's index order, and the loops over the drivers take their length from
// std::size, so a new row gets a podium, a pose, a model and captions by itself. The name is more
// than a label: it is also the tail of the avatar name, as in DriverAvatarSam, so renaming a
// driver changes which avatar is asked for.
const Driver kDrivers[] = {
    {"Sam", "Van driver  -  knows every street", {0.96f, 0.80f, 0.66f, 1}, {0.30f, 0.20f, 0.12f, 1},
     {0.95f, 0.60f, 0.12f, 1}, {0.18f, 0.22f, 0.32f, 1}, true},
    {"Priya", "Dispatcher  -  never late", {0.80f, 0.58f, 0.42f, 1}, {0.12f, 0.10f, 0.10f, 1},
     {0.20f, 0.45f, 0.80f, 1}, {0.20f, 0.20f, 0.24f, 1}, false},
    {"Marcus", "Trucker  -  heavy loads", {0.45f, 0.30f, 0.20f, 1}, {0.10f, 0.08f, 0.08f, 1},
     {0.80f, 0.20f, 0.22f, 1}, {0.30f, 0.26f, 0.20f, 1}, true},
    {"Lena", "Bus driver  -  smooth rides", {0.98f, 0.86f, 0.74f, 1}, {0.90f, 0.70f, 0.30f, 1},
     {0.25f, 0.65f, 0.45f, 1}, {0.16f, 0.18f, 0.26f, 1}, false},
};

// A low-poly driver standing on the object's origin, facing -z (toward the camera).
void Figure(SceneObject& root, const Driver& d) {
    // Runs twice for a driver, once on the podium and once for the model under Player, so the
    // positions are relative to root. The parts stack from the ground up: shoes span 0 to 0.1,
    // legs 0.04 to 0.86, the torso 0.85 to 1.51 and the neck 1.5 to 1.6. The small overlaps leave
    // no gaps, so moving one part means moving those above it.
    engine::Scene& scene = root.GetScene();
    auto skin = Paint(scene, d.skin, 0.2f), hair = Paint(scene, d.hair, 0.3f), shirt = Paint(scene, d.shirt, 0.2f);
    auto trousers = Paint(scene, d.trousers, 0.2f), shoes = Paint(scene, {0.1f, 0.1f, 0.11f, 1.0f}, 0.4f);
    auto hiVis = Paint(scene, {0.95f, 0.95f, 0.90f, 1.0f}, 0.5f);
    using engine::PrimitiveType;
    // The sign mirrors each limb from one set of numbers: the leg lands at x -0.12 and 0.12, and
    // the arm's tilt flips with it, so the two arms lean symmetrically.
    for (float side : {-1.0f, 1.0f}) {
        Piece(root, PrimitiveType::Cube, "Leg", {side * 0.12f, 0.45f, 0.0f}, {0.18f, 0.82f, 0.22f}, trousers);
        Piece(root, PrimitiveType::Cube, "Shoe", {side * 0.12f, 0.05f, -0.04f}, {0.2f, 0.1f, 0.3f}, shoes);
        Piece(root, PrimitiveType::Capsule, "Arm", {side * 0.34f, 1.15f, 0.0f}, {0.14f, 0.32f, 0.14f}, shirt,
              engine::Quaternion::AngleAxis(side * 8.0f, Vector3::Forward()));
        Piece(root, PrimitiveType::Sphere, "Hand", {side * 0.38f, 0.84f, 0.0f}, {0.12f, 0.12f, 0.12f}, skin);
    }
    Piece(root, PrimitiveType::Cube, "Torso", {0.0f, 1.18f, 0.0f}, {0.52f, 0.66f, 0.3f}, shirt);
    // The torso's front face is at z -0.15 and the stripe spans -0.147 to -0.157, so it stands
    // just proud of the shirt. On the same plane the two faces would flicker. The extra 0.01 of
    // width does the same at the sides.
    Piece(root, PrimitiveType::Cube, "Stripe", {0.0f, 1.05f, -0.152f}, {0.53f, 0.06f, 0.01f}, hiVis);
    Piece(root, PrimitiveType::Cube, "Neck", {0.0f, 1.55f, 0.0f}, {0.12f, 0.1f, 0.12f}, skin);
    Piece(root, PrimitiveType::Sphere, "Head", {0.0f, 1.74f, 0.0f}, {0.3f, 0.32f, 0.3f}, skin);
    // Pushed back by 0.03, which puts the front of the hair at z -0.12 while the face reaches
    // -0.15, so the eyes at -0.14 stay uncovered.
    Piece(root, PrimitiveType::Sphere, "Hair", {0.0f, 1.8f, 0.03f}, {0.31f, 0.24f, 0.3f}, hair);
    for (float side : {-1.0f, 1.0f})
        Piece(root, PrimitiveType::Sphere, "Eye", {side * 0.06f, 1.76f, -0.14f}, {0.04f, 0.05f, 0.02f},
              Paint(scene, {0.08f, 0.08f, 0.1f, 1.0f}, 0.6f));
    if (d.cap) {
        Piece(root, PrimitiveType::Cylinder, "Cap", {0.0f, 1.88f, 0.0f}, {0.32f, 0.05f, 0.32f}, shirt);
        Piece(root, PrimitiveType::Cube, "Peak", {0.0f, 1.86f, -0.17f}, {0.24f, 0.02f, 0.14f}, shirt);
    }
}

// Names the driver on show; after the choice, points the camera at the driver by the van.
class DriverCaption : public engine::Behaviour {
  public:
    // Filled in by the scene builder after the component is added, Ready last of all. Update tests
    // the picker, the texts and the glide before using them, so a field that is not set yet is
    // passed over.
    engine::Ref<game::CharacterSelection> Picker;
    engine::Ref<engine::Text> Name, Role, Ready;
    engine::Ref<game::CamMovement> Glide;
    engine::Ref<SceneObject> PlayerView;
    void Update() override {
        if (!Picker) return;
        // The texts are rewritten each frame from the picker's index, so no event is needed when
        // the driver changes. An index outside the table, such as -1 or 4, leaves the last texts
        // standing instead of reading past kDrivers.
        const int i = Picker->selectedCharacter;
        if (i < 0 || i >= static_cast<int>(std::size(kDrivers))) return;
        if (Name) Name->SetText(kDrivers[i].name);
        if (Role) Role->SetText(kDrivers[i].role);
        if (Ready) Ready->SetText(std::string("Ready to roll, ") + kDrivers[i].name + "!");
        // CharactersCam is the anchor the camera follows while the drivers are on show. Once that
        // object is inactive the glide's target becomes the pose by the van, and nothing in this
        // class points it back.
        if (Glide && Picker->CharactersCam && !Picker->CharactersCam->ActiveSelf()) Glide->newTransform = PlayerView;
    }
};

// The black-out after the choice fades out as it goes.
class BlackOutFade : public engine::Behaviour {
  public:
    // Starting again from 1 on each enable lets the same object be shown fully black a second
    // time, whatever alpha the last fade ended on.
    void OnEnable() override { alpha_ = 1.0f; }
    void Update() override {
        // Each frame takes off its share of kBlackOutTime, so the fade lasts equally long at any
        // frame rate: after a quarter of the time alpha is 0.75. The clamp holds it at 0 from then
        // on; the object stays active but invisible.
        alpha_ = std::max(0.0f, alpha_ - Clock().DeltaTime() / game::CharacterSelection::kBlackOutTime);
        if (auto* group = GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha_);
    }

  private:
    float alpha_ = 1.0f;
};

engine::Button& SchemeButton(SceneObject& parent, const std::string& name, const std::string& caption, int size,
                             Scheme type, std::function<void()> onClick) {
    // The white face is only a starting colour. The UI_ColorApply added to the button records
    // which of the scheme's colours it should wear, and kSchemeBase stays as the darker base
    // below.
    engine::Button& b = PushButton(parent, name, caption, size, kWhite, kSchemeBase, std::move(onClick));
    b.GetObject().AddComponent<game::UI_ColorApply>()->Type = type;
    return b;
}

}  // namespace

void BuildCharacterSelectionScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Hiden);
    // Comes before the widgets, as the cards further down are drawn with art::kCard.
    art::EnsureMenuArt(runtime);

    // ---- The forecourt ----
    engine::RenderSettings::Of(scene).SetAmbientLight(Color(0.45f, 0.47f, 0.52f));
    SceneObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles({45.0f, -25.0f, 0.0f});
    sun->AddComponent<engine::Light>()->SetColor(Color(1.0f, 0.97f, 0.92f));
    SceneObject* fill = scene.CreateObject("FillLight");
    fill->GetTransform().SetEulerAngles({15.0f, 160.0f, 0.0f});
    fill->AddComponent<engine::Light>()->SetIntensity(0.35f);
    SceneObject* yard = scene.CreateObject("Forecourt");
    // Centred at y -0.5 and 1 thick, so its top is y 0, the level the podiums, the player and the
    // van are placed against.
    Piece(*yard, engine::PrimitiveType::Cube, "Ground", {4.0f, -0.5f, 4.0f}, {60.0f, 1.0f, 30.0f},
          Paint(scene, {0.32f, 0.33f, 0.36f, 1.0f}, 0.2f));
    // The front face is at z 6.2, which is 6.5 less half of 0.6. The door slats are 0.1 thick and
    // centred at 6.15, so they lie flat against it; move the wall in z and the doors have to
    // follow.
    Piece(*yard, engine::PrimitiveType::Cube, "Depot", {4.0f, 3.0f, 6.5f}, {44.0f, 6.0f, 0.6f},
          Paint(scene, {0.55f, 0.58f, 0.62f, 1.0f}, 0.3f));
    // Roller doors: slats of two greys, so they read as doors and not as panels.
    for (int k = 0; k < 4; ++k)
        for (int slat = 0; slat < 8; ++slat)
            Piece(*yard, engine::PrimitiveType::Cube, "RollerDoor" + std::to_string(k),
                  {-8.0f + 7.0f * static_cast<float>(k), 0.25f + 0.5f * static_cast<float>(slat), 6.15f},
                  {4.6f, 0.46f, 0.1f},
                  Paint(scene, slat % 2 ? Color(0.72f, 0.74f, 0.78f, 1.0f) : Color(0.64f, 0.66f, 0.70f, 1.0f), 0.4f));
    Piece(*yard, engine::PrimitiveType::Cube, "Kerb", {4.0f, 0.06f, 4.6f}, {44.0f, 0.12f, 0.3f},
          Paint(scene, {0.95f, 0.80f, 0.15f, 1.0f}, 0.3f));

    // ---- The drivers on show, each on a podium with a camera pose in front ----
    SceneObject* showcase = scene.CreateObject("CharactersOBJ");
    SceneObject* poses = scene.CreateObject("CameraTargets");
    auto podium = Paint(scene, {0.20f, 0.24f, 0.32f, 1.0f}, 0.5f);
    auto rim = Paint(scene, {1.0f, 0.67f, 0.15f, 1.0f}, 0.4f);
    std::vector<engine::Ref<SceneObject>> characters, targets;
    const int count = static_cast<int>(std::size(kDrivers));
    for (int i = 0; i < count; ++i) {
        // Centres the row on x 0 for any number of drivers. With four, the factors are -1.5, -0.5,
        // 0.5 and 1.5, which gives x -3.6, -1.2, 1.2 and 3.6.
        const float x = kSpacing * (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) / 2.0f);
        SceneObject* stand = scene.CreateObject("Showcase" + std::to_string(i), &showcase->GetTransform());
        stand->GetTransform().SetPosition({x, 0.0f, 0.0f});
        Piece(*stand, engine::PrimitiveType::Cylinder, "Podium", {0.0f, 0.08f, 0.0f}, {1.4f, 0.08f, 1.4f}, podium);
        Piece(*stand, engine::PrimitiveType::Cylinder, "PodiumRim", {0.0f, 0.05f, 0.0f}, {1.5f, 0.05f, 1.5f}, rim);
        SceneObject* figure = scene.CreateObject("Figure", &stand->GetTransform());
        // The podium is centred at 0.08 and reaches as far up again, so 0.16 puts the soles on its
        // top.
        figure->GetTransform().SetLocalPosition({0.0f, 0.16f, 0.0f});
        figure->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, i % 2 ? 10.0f : -10.0f, 0.0f));
        Figure(*figure, kDrivers[i]);
        // The stand goes in, not the figure, so whatever the picker does to a character takes the
        // podium along.
        characters.push_back(stand);
        SceneObject* pose = scene.CreateObject("Target" + std::to_string(i), &poses->GetTransform());
        // Shares the stand's x, so each driver is framed dead centre. From 1.7 up and 5.4 away,
        // the 7 degree pitch meets the driver's plane at about 1.7 - 5.4 * tan 7, or 1.04: chest
        // height for a figure standing on its podium.
        pose->GetTransform().SetPosition({x, 1.7f, -5.4f});
        pose->GetTransform().SetEulerAngles({7.0f, 0.0f, 0.0f});
        targets.push_back(pose);
    }

    // ---- The player on foot beside the van, one model per driver ----
    SceneObject* player = scene.CreateObject("Player");
    // Off to the right of the podiums, out of the showcase's view.
    player->GetTransform().SetPosition({10.0f, 0.0f, 1.5f});
    player->GetTransform().SetEulerAngles({0.0f, 20.0f, 0.0f});
    player->AddComponent<engine::Animator>();
    std::vector<engine::Ref<SceneObject>> models;
    for (int i = 0; i < count; ++i) {
        SceneObject* model = scene.CreateObject("Driver" + std::to_string(i), &player->GetTransform());
        Figure(*model, kDrivers[i]);
        model->AddComponent<engine::Animator>()->SetAvatar(std::string("DriverAvatar") + kDrivers[i].name);
        // The models all stand on the same spot under Player, so they start inactive; two active
        // at once would overlap. The picker receives them as OriginalCharacters.
        model->SetActive(false);
        models.push_back(model);
    }
    const std::vector<VehicleRecord> vehicles = LoadVehicleTable(runtime);
    if (!vehicles.empty()) {
        const int chosen = runtime.Store().GetInt("SelectedVehicleNum", 0);
        // A stored number that no longer fits the table falls back to the first vehicle: with
        // three records, both -1 and 3 give 0. The fallback needs a first record, hence the check
        // for an empty table, which leaves the scene without a van.
        const VehicleRecord& record = vehicles[chosen >= 0 && chosen < static_cast<int>(vehicles.size()) ? chosen : 0];
        SceneObject* van = scene.CreateObject("ParkedVehicle");
        gameplay::BuildBodyModel(*van, record.Body, record.Chassis, record.Paint, record.Trim, true);
        // The body is raised by the wheel radius, the wheel drop and half the suspension travel,
        // so that the wheels rest on the ground instead of sinking into it. A radius of 0.4, a
        // drop of 0.2 and a travel of 0.2 would give 0.7.
        van->GetTransform().SetPosition({13.2f, record.Chassis.wheelRadius + record.Chassis.wheelDrop +
                                                   record.Chassis.suspensionDistance * 0.5f,
                                         3.6f});
        van->GetTransform().SetEulerAngles({0.0f, 100.0f, 0.0f});
    }
    SceneObject* playerView = scene.CreateObject("PlayerViewPose");
    playerView->GetTransform().SetPosition({8.6f, 2.2f, -6.0f});
    // The direction is aimed between the player and the van: from (8.6, 2.2, -6) it passes through
    // (11.6, 1.0, 3.0), and 11.6 is halfway between their x of 10 and 13.2. Moving either of them
    // calls for a new direction.
    playerView->GetTransform().SetRotation(engine::Quaternion::LookRotation(Vector3(3.0f, -1.2f, 9.0f), Vector3::Up()));

    // ---- The camera glides after the pose the picker sets ----
    SceneObject* anchor = scene.CreateObject("ShowcaseCamera");
    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetFieldOfView(50.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.45f, 0.62f, 0.82f, 1.0f));
    camera->GetTransform().SetPosition({0.0f, 2.6f, -7.0f});
    camera->GetTransform().SetEulerAngles({10.0f, 0.0f, 0.0f});
    auto* glide = camera->AddComponent<game::CamMovement>();
    glide->newTransform = anchor;
    glide->speed = 4.0f;

    // ---- The screen ----
    SceneObject& canvas = parts::Canvas(scene);
    // Puts the saved or default scheme on the canvas, the ancestor of the scheme-coloured buttons
    // made below.
    parts::KeepColorScheme(canvas);
    auto* picker = canvas.AddComponent<game::CharacterSelection>();
    // The three lists must keep the same order and length, since entry i of each belongs to row i
    // of kDrivers.
    picker->Characters = characters;
    picker->OriginalCharacters = models;
    picker->Targets = targets;
    picker->CharactersCam = anchor;
    picker->CharactersOBJ = showcase;
    picker->TPC = player;
    engine::Ref<game::CharacterSelection> pick = picker;
    // Turns a picker method into a click handler. The handler holds a Ref and tests it at the tap,
    // so a click that comes after the picker is gone does nothing.
    auto call = [pick](void (game::CharacterSelection::*op)()) {
        return [pick, op] {
            if (pick) (pick.Get()->*op)();
        };
    };
    // Fractions of the parent, with y growing upwards. Place gets the same point twice, so an
    // offset runs from that corner or edge of the parent to the matching one of the element:
    // negative y moves down from the top, negative x moves in from the right.
    const Vector2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f);

    engine::Button& back = SchemeButton(canvas, "BackButton", "\xE2\x97\x80  BACK", 24, Scheme::Secondary,
                                        call(&game::CharacterSelection::BackClicked));
    Place(back.GetObject(), topLeft, topLeft, Vector2(24.0f, -22.0f), Vector2(170.0f, 64.0f));
    const widgets::BalanceChips chips = widgets::Balance(canvas);
    Place(*chips.coins, topRight, topRight, Vector2(-24.0f, -24.0f), Vector2(200.0f, 60.0f));
    // The widget brings both chips; only the coins are used here, so the other is switched off.
    chips.diamonds->SetActive(false);
    picker->Coins = chips.coins;

    // Holds what belongs to choosing alone, the title and the card. The back button and the coins
    // hang on the canvas instead, so hiding this object leaves them in place.
    SceneObject& screen = Child(canvas, "CharacterSelectionScreen");
    screen.AddComponent<engine::RectTransform>()->Stretch();
    SceneObject& title = Child(screen, "SceneLabel");
    Place(title, top, top, Vector2(0.0f, -20.0f), Vector2(560.0f, 70.0f));
    Caption(title, "Caption", "CHOOSE YOUR DRIVER", 42, kWhite);
    SceneObject& card = Child(screen, "CharacterCard");
    Place(card, bottom, bottom, Vector2(0.0f, 24.0f), Vector2(640.0f, 200.0f));
    Picture(card, art::kCard, kPanel).SetRaycastTarget(false);
    SceneObject& name = Child(card, "CharacterName");
    Place(name, top, top, Vector2(0.0f, -14.0f), Vector2(400.0f, 52.0f));
    // Sits on the canvas and not on a panel because it serves two of them: Name and Role are on
    // the selection screen, Ready is on the panel shown afterwards.
    auto* caption = canvas.AddComponent<DriverCaption>();
    caption->Picker = picker;
    caption->Name = &Caption(name, "Caption", "", 38, kWhite);
    SceneObject& role = Child(card, "CharacterRole");
    Place(role, top, top, Vector2(0.0f, -64.0f), Vector2(420.0f, 34.0f));
    caption->Role = &Caption(role, "Caption", "", 22, kSoft, false);
    caption->Glide = glide;
    caption->PlayerView = playerView;
    engine::Button& prev = SchemeButton(card, "PrevButton", "\xE2\x97\x80", 34, Scheme::Secondary,
                                        call(&game::CharacterSelection::PreviousCharacter));
    Place(prev.GetObject(), topLeft, topLeft, Vector2(18.0f, -18.0f), Vector2(90.0f, 84.0f));
    engine::Button& next = SchemeButton(card, "NextButton", "\xE2\x96\xB6", 34, Scheme::Secondary,
                                        call(&game::CharacterSelection::NextCharacter));
    Place(next.GetObject(), topRight, topRight, Vector2(-18.0f, -18.0f), Vector2(90.0f, 84.0f));
    picker->PrevBtn = &prev;
    picker->NextBtn = &next;
    engine::Button& select = PushButton(card, "SelectCharacterButton", "DRIVE AS THEM", 28, kGreenFace, kGreenBase,
                                        call(&game::CharacterSelection::SelectCharacter));
    Place(select.GetObject(), bottom, bottom, Vector2(0.0f, 18.0f), Vector2(320.0f, 76.0f));
    picker->characterSelectionScreen = &screen;

    // ---- After the choice: ready, and the way to play ----
    SceneObject& after = Child(canvas, "AfterSelection");
    after.AddComponent<engine::RectTransform>()->Stretch();
    SceneObject& ready = Child(after, "ReadyText");
    Place(ready, top, top, Vector2(0.0f, -20.0f), Vector2(640.0f, 70.0f));
    caption->Ready = &Caption(ready, "Caption", "", 40, kGold);
    auto* modes = canvas.AddComponent<game::MySelectionScreenManager>();
    // The click handlers below capture this handle instead of the raw pointer, so they can tell
    // whether the manager still exists.
    engine::Ref<game::MySelectionScreenManager> modeRef = modes;
    engine::Button& play = SchemeButton(after, "PlayButton", "PLAY", 36, Scheme::Main, [modeRef] {
        if (modeRef) modeRef->PlayClick();
    });
    Place(play.GetObject(), bottom, bottom, Vector2(160.0f, 30.0f), Vector2(280.0f, 90.0f));
    engine::Button& change = SchemeButton(after, "ChangeDriverButton", "CHANGE DRIVER", 24, Scheme::Secondary, [] {
        // Changing the driver loads the level again instead of undoing the choice piece by piece.
        game::KIROApplication::LoadLevel("CharacterSelection");
    });
    Place(change.GetObject(), bottom, bottom, Vector2(-160.0f, 30.0f), Vector2(280.0f, 90.0f));
    // Built switched off and handed to the picker in that state, so PLAY and CHANGE DRIVER are not
    // on screen while drivers are still being browsed.
    after.SetActive(false);
    picker->DisableObjectsAfterSelection = &after;
    picker->ResetBtn = &change.GetObject();

    // The way to play: objective missions, or free roam (its yard is still being built, so the
    // choice is kept and both lead to the levels for now).
    SceneObject& modePanel = Child(canvas, "ModeSelection");
    modePanel.AddComponent<engine::RectTransform>()->Stretch();
    // Besides dimming the scene, this full-size image keeps its raycast target on, so taps beside
    // the card stop here and don't reach the buttons underneath.
    modePanel.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    SceneObject& modeCard = Child(modePanel, "ModeCard");
    Place(modeCard, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(760.0f, 480.0f));
    Picture(modeCard, art::kCard, Color(0.10f, 0.15f, 0.25f, 0.98f));
    SceneObject& modeTitle = Child(modeCard, "ModeTitle");
    Place(modeTitle, top, top, Vector2(0.0f, -24.0f), Vector2(600.0f, 56.0f));
    Caption(modeTitle, "Caption", "HOW WILL YOU PLAY?", 32, kGold);
    // The position in this array is the mode number handed to modeSelection: 0 for missions, 1 for
    // free roam.
    const struct {
        const char* name;
        const char* caption;
        const char* icon;
        const char* note;
    } tiles[] = {{"MissionsModeButton", "MISSIONS", "flag-checkered", "Park, deliver, beat the clock"},
                 {"FreeRoamModeButton", "FREE ROAM", "road", "Coming soon: the open yard"}};
    std::vector<engine::Ref<SceneObject>> marks;
    for (int m = 0; m < 2; ++m) {
        SceneObject& tile = Child(modeCard, tiles[m].name);
        // The tiles are 300 wide and centred at -170 and 170, which leaves 40 between them and 60
        // to either edge of the 760 wide card.
        Place(tile, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(m == 0 ? -170.0f : 170.0f, 10.0f),
              Vector2(300.0f, 230.0f));
        // Created before the face, so it is drawn behind it. It sticks out 6 on every side of the
        // tile, and that rim is all that shows of the gold.
        SceneObject& mark = Child(tile, "ModeChosen");
        mark.AddComponent<engine::RectTransform>()->Stretch(Vector2(-6.0f, -6.0f), Vector2(6.0f, 6.0f));
        Picture(mark, art::kCard, kGold).SetRaycastTarget(false);
        marks.push_back(&mark);
        SceneObject& face = Child(tile, "Face");
        face.AddComponent<engine::RectTransform>()->Stretch();
        auto& faceImage = Picture(face, art::kCard, Color(0.16f, 0.23f, 0.36f, 1.0f));
        // The button is on the tile, which has no image of its own, so the face is named as its
        // graphic.
        auto* button = tile.AddComponent<engine::Button>();
        button->SetTargetGraphic(&faceImage);
        SceneObject& icon = Child(tile, "Icon");
        Place(icon, top, top, Vector2(0.0f, -20.0f), Vector2(200.0f, 90.0f));
        widgets::Icon(icon, widgets::Glyph(runtime, tiles[m].icon), 64, kWhite);
        SceneObject& label = Child(tile, "Label");
        Place(label, top, top, Vector2(0.0f, -120.0f), Vector2(280.0f, 44.0f));
        Caption(label, "Caption", tiles[m].caption, 30, kWhite);
        SceneObject& note = Child(tile, "Note");
        Place(note, bottom, bottom, Vector2(0.0f, 18.0f), Vector2(280.0f, 50.0f));
        Caption(note, "Caption", tiles[m].note, 18, kSoft, false);
        button->OnClick().AddListener([modeRef, marks, m] {
            if (modeRef) modeRef->modeSelection(m);
            for (int k = 0; k < static_cast<int>(marks.size()); ++k)
                if (marks[static_cast<size_t>(k)]) marks[static_cast<size_t>(k)]->SetActive(k == m);
        });
    }
    const int stored = runtime.Store().GetInt(game::MySelectionScreenManager::kSelectedModeKey, 0);
    // Waits until the loop has created both marks. With nothing stored the mode is 0 and missions
    // is marked; any other number, 1 or 5 alike, marks free roam.
    for (int k = 0; k < 2; ++k) marks[static_cast<size_t>(k)]->SetActive(k == (stored == 0 ? 0 : 1));
    engine::Button& go = PushButton(modeCard, "ModeGoButton", "LET'S GO", 30, kGreenFace, kGreenBase, [modeRef] {
        // PlayScene is read at the tap, not while the scene is built, so a value the manager sets
        // in between is the one loaded.
        if (modeRef) game::KIROApplication::LoadLevel(modeRef->PlayScene);
    });
    Place(go.GetObject(), bottom, bottom, Vector2(150.0f, 26.0f), Vector2(260.0f, 76.0f));
    engine::Button& modeBack = SchemeButton(modeCard, "ModeBackButton", "BACK", 28, Scheme::Secondary, [modeRef] {
        if (modeRef) modeRef->BackClick();
    });
    Place(modeBack.GetObject(), bottom, bottom, Vector2(-150.0f, 26.0f), Vector2(220.0f, 76.0f));
    engine::Button& more = SchemeButton(modePanel, "MoreAppsButton", "MORE GAMES", 22, Scheme::Secondary, [modeRef] {
        if (modeRef) modeRef->MoreAppsButtonPress();
    });
    Place(more.GetObject(), Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-24.0f, 24.0f), Vector2(200.0f, 64.0f));
    modes->ModeSelection = &modePanel;

    // ---- The black-out while the driver walks out ----
    SceneObject& blackOut = Child(canvas, "BlackOut");
    blackOut.AddComponent<engine::RectTransform>()->Stretch();
    blackOut.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    // BlackOutFade sets its alpha on this group and skips the step if there is none; without it
    // the screen would stay solid black for as long as the object is active.
    blackOut.AddComponent<engine::CanvasGroup>();
    blackOut.AddComponent<BlackOutFade>();
    // The fade must not run down unseen: it begins when the object is switched on and OnEnable
    // sets alpha to 1.
    blackOut.SetActive(false);
    picker->BlackOut = &blackOut;

    parts::MenuAudio(scene);
    // Kept for the end, when all the buttons made here are already under the canvas.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));
}

}  // namespace content

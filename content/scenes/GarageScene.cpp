/*
 * Builds the showroom where the player browses vehicles, compares ratings, buys or picks one and
 * recolours the walls. BuildGarageScene makes the hall, then one model per table record, then the
 * camera, and last the canvas, whose widgets are handed to a VehiclesController that the buttons
 * call. The table's order is shared: the vehicle list, the lock ids and the framing distances are
 * indexed by it. On the camera, GarageIntro swaps the entrance glide for the orbit, and
 * GarageFraming sets the field of view and eases the orbit's distance once the orbit is enabled.
 */
#include <algorithm>
#include <cmath>
#include <functional>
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
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/ColorCustomisation.h"
#include "game/menus/Garage.h"
#include "game/menus/MenuCameras.h"
#include "game/menus/OrientationLayout.h"
#include "game/shell/KIROApplication.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using widgets::Caption;
using widgets::Child;
using widgets::Picture;
using widgets::Place;
using widgets::PushButton;

const Color kGreenFace(0.36f, 0.80f, 0.22f, 1.0f), kGreenBase(0.20f, 0.52f, 0.12f, 1.0f);
const Color kPanel(0.02f, 0.06f, 0.14f, 0.60f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kSoft(0.80f, 0.86f, 0.95f, 1.0f);
const Color kGoldBar(1.0f, 0.78f, 0.2f, 1.0f);
// A button's base under a scheme-coloured face.
const Color kSchemeBase(0.10f, 0.12f, 0.16f, 1.0f);
using Scheme = game::UI_ColorApply::ContentType;

// A raised button whose face takes the menus' colour scheme.
engine::Button& SchemeButton(SceneObject& parent, const std::string& name, const std::string& caption, int size,
                             Scheme type, std::function<void()> onClick) {
    // White is the starting face; the UI_ColorApply added next carries the scheme type, while the
    // base is kSchemeBase whatever the type.
    engine::Button& b = PushButton(parent, name, caption, size, kWhite, kSchemeBase, std::move(onClick));
    b.GetObject().AddComponent<game::UI_ColorApply>()->Type = type;
    return b;
}

// Fallback description for a vehicle whose record has no DriveTerrain text; a value with no case
// gives an empty one. The pointers are string literals, so a caller may keep them without owning
// them.
const char* BodyName(VehicleBody body) {
    switch (body) {
        case VehicleBody::Van: return "Van  -  city deliveries";
        case VehicleBody::Pickup: return "Pickup  -  light loads";
        case VehicleBody::BoxTruck: return "Box truck  -  depot runs";
        case VehicleBody::Bus: return "Bus  -  passengers";
        case VehicleBody::TowTruck: return "Tow truck  -  recovery";
    }
    return "";
}

// The showroom: a lit hall with a turntable in the middle; its walls stop the orbiting camera.
// Returns the walls' renderers, which the wall colour picker paints.
std::vector<engine::Ref<engine::MeshRenderer>> Showroom(engine::Scene& scene) {
    using gameplay::Paint;
    using gameplay::Piece;
    engine::RenderSettings& settings = engine::RenderSettings::Of(scene);
    settings.SetAmbientLight(Color(0.40f, 0.42f, 0.48f));
    SceneObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetShadows(engine::LightShadows::Soft);
    // Studio lights: a fill from the camera's side and a rim from behind, so the tyres, bumpers and
    // the far side of the body read instead of falling into shadow.
    const struct {
        const char* name;
        Vector3 angles;
        float intensity;
    } studio[] = {{"FillLight", {18.0f, 160.0f, 0.0f}, 0.4f}, {"RimLight", {30.0f, 20.0f, 0.0f}, 0.3f}};
    for (const auto& l : studio) {
        SceneObject* o = scene.CreateObject(l.name);
        o->GetTransform().SetEulerAngles(l.angles);
        auto* studioLight = o->AddComponent<engine::Light>();
        studioLight->SetColor(Color(0.92f, 0.95f, 1.0f));
        studioLight->SetIntensity(l.intensity);
    }

    SceneObject* hall = scene.CreateObject("Showroom");
    auto floor = Paint(scene, {0.30f, 0.32f, 0.36f, 1.0f}, 0.5f);
    auto wall = Paint(scene, {0.17f, 0.22f, 0.32f, 1.0f}, 0.1f);
    auto stripe = Paint(scene, {1.0f, 0.67f, 0.15f, 1.0f}, 0.3f);
    auto plate = Paint(scene, {0.55f, 0.58f, 0.62f, 1.0f}, 0.7f);
    Piece(*hall, engine::PrimitiveType::Cube, "Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, floor);
    Piece(*hall, engine::PrimitiveType::Cylinder, "Turntable", {0.0f, 0.02f, 0.0f}, {9.0f, 0.04f, 9.0f}, plate);
    Piece(*hall, engine::PrimitiveType::Cylinder, "TurntableRim", {0.0f, 0.0f, 0.0f}, {9.6f, 0.03f, 9.6f}, stripe);
    const struct {
        const char* name;
        Vector3 centre, size;
    } walls[] = {{"WallNorth", {0.0f, 4.0f, 11.0f}, {24.0f, 8.0f, 0.4f}},
                 {"WallSouth", {0.0f, 4.0f, -11.0f}, {24.0f, 8.0f, 0.4f}},
                 {"WallEast", {11.0f, 4.0f, 0.0f}, {0.4f, 8.0f, 24.0f}},
                 {"WallWest", {-11.0f, 4.0f, 0.0f}, {0.4f, 8.0f, 24.0f}}};
    std::vector<engine::Ref<engine::MeshRenderer>> painted;
    for (const auto& w : walls) {
        SceneObject* o = Piece(*hall, engine::PrimitiveType::Cube, w.name, w.centre, w.size, wall);
        // The inner faces stand 10.8 from the middle (11 minus half of 0.4), yet the orbit may go
        // out to 12, so its distance limit alone would not keep the camera inside the hall.
        o->AddComponent<engine::BoxCollider>();
        painted.push_back(o->GetComponent<engine::MeshRenderer>());
        // The stripe is cut from the wall's own figures: centre height 4 - 3.2 = 0.8 and height 8
        // - 7.6 = 0.4, so it runs from 0.6 to 1.0. The 1% shift moves it 0.11 toward the middle,
        // which brings its inner face to 10.68, clear of the wall's 10.8. Without the shift the
        // two faces would be 0.01 apart and could flicker.
        Piece(*hall, engine::PrimitiveType::Cube, std::string(w.name) + "Stripe",
              w.centre + Vector3(0.0f, -3.2f, 0.0f) - Vector3(w.centre.x, 0.0f, w.centre.z) * 0.01f,
              w.size + Vector3(0.02f, -7.6f, 0.02f), stripe);
    }
    return painted;
}

// The Turntable piece's centre height, 0.02, plus half its 0.04 thickness. Change the two
// together, or the vehicles sink into the plate or float above it.
constexpr float kTurntableTop = 0.04f;

// How high the chassis centre of a model built at the origin stands: the model's lowest point (its
// tyres) rests on the floor, whatever shape the vehicle builder gives it.
float ChassisHeight(SceneObject& vehicle, const vehicle::ChassisSpec& chassis) {
    bool any = false;
    float lowest = 0.0f;
    for (engine::MeshRenderer* r : vehicle.GetComponentsInChildren<engine::MeshRenderer>()) {
        // World bounds give a height relative to the model only while it still stands at the
        // origin, so this must be measured before the vehicle is moved.
        const float y = r->WorldBounds().Min().y;
        lowest = any ? std::min(lowest, y) : y;
        any = true;
    }
    // A lowest point of -0.9 gives 0.9, which lifts the tyres to 0. With no renderer to measure,
    // the figure comes from the chassis: radius 0.4, drop 0.3 and suspension distance 0.2 give 0.4
    // + 0.3 + 0.1 = 0.8.
    return any ? -lowest : chassis.wheelRadius + chassis.wheelDrop + chassis.suspensionDistance * 0.5f;
}

// Hands the camera from the entrance glide to the orbit once it has arrived (or the player drags).
class GarageIntro : public engine::Behaviour {
  public:
    // Upper bound on the wait, in seconds, so the player gets the orbit even if the glide has not
    // reported its arrival by then.
    static constexpr float kLongest = 3.0f;
    engine::Ref<game::CamMovement> Glide;
    engine::Ref<game::DragMouseOrbitDefault> Orbit;
    void LateUpdate() override {
        if (!Glide || !Orbit) return;
        waited_ += Clock().DeltaTime();
        const bool pressed = GetRuntime().Process<engine::Input>().GetMouseButtonDown(0);
        if (!Glide->Arrived() && waited_ < kLongest && !pressed) return;
        // Both components move the same camera, so the glide goes off before the orbit comes on.
        // Disabling itself last makes the hand-over happen once; later presses belong to the
        // orbit.
        Glide->SetEnabled(false);
        Orbit->SetEnabled(true);
        SetEnabled(false);
    }

  private:
    float waited_ = 0.0f;
};

// An upright phone sees the turntable through a narrow slot: a wider view keeps the whole vehicle
// in the picture either way round.
// A longer vehicle is framed from further out: when another one comes on show, the orbit eases out
// (or in) to its distance, and the player's zoom is left alone after that.
class GarageFraming : public engine::Behaviour {
  public:
    engine::Ref<game::OrientationLayout> Layout;
    engine::Ref<engine::Camera> View;
    engine::Ref<game::VehiclesController> Garage;
    engine::Ref<game::DragMouseOrbitDefault> Orbit;
    // Per vehicle, in garage order.
    std::vector<float> Distances;
    void LateUpdate() override {
        // Set every frame, so turning the device takes effect at once and a field of view set
        // elsewhere on this camera does not last.
        if (Layout && View) View->SetFieldOfView(Layout->IsPortrait() ? 82.0f : 50.0f);
        // While the entrance glide runs the orbit is disabled, so nothing is framed yet and
        // framed_ keeps its -1; the vehicle on show is picked up after the hand-over.
        if (!Garage || !Orbit || !Orbit->Enabled()) return;
        const int shown = Garage->SelectedVehicle;
        // Easing starts when the index changes. An index outside Distances is ignored and the last
        // good one kept, which is what makes the lookup below valid.
        if (shown != framed_ && shown >= 0 && shown < static_cast<int>(Distances.size())) {
            framed_ = shown;
            easing_ = true;
        }
        if (!easing_) return;
        const float wanted = Distances[static_cast<size_t>(framed_)];
        // Covers a share of the remaining gap each frame: at 60 frames a second 4/60, about 0.067,
        // so going from 8 to 10 starts with a step of 0.13. The cap at 1 makes a frame longer than
        // a quarter of a second land on the target instead of shooting past it.
        Orbit->distance += (wanted - Orbit->distance) * std::min(1.0f, 4.0f * Clock().DeltaTime());
        if (std::abs(wanted - Orbit->distance) < 0.02f) easing_ = false;
    }

  private:
    int framed_ = -1;
    bool easing_ = false;
};

// The orbit's distance that frames a vehicle of this length (metres) whole above the card.
float FramingDistance(float length) { return std::clamp(3.6f + 1.1f * length, 4.0f, 12.0f); }

}  // namespace

// Later steps lean on earlier ones: models come before their heights, distances before the
// camera's start pose, the controller before the buttons that call it, and buttons before the
// click sounds. The widgets the controller needs are assigned to its fields as they are made.
void BuildGarageScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Hiden);
    art::EnsureMenuArt(runtime);
    const std::vector<engine::Ref<engine::MeshRenderer>> walls = Showroom(scene);

    // The vehicles of the level, in the level's order; the prices are the table's.
    const std::vector<VehicleRecord> table = LoadVehicleTable(runtime);
    SceneObject* centre = scene.CreateObject("ShowroomCentre");
    // Below the vehicle's middle, so the vehicle stands above the card at the bottom of the screen.
    centre->GetTransform().SetPosition({0.0f, 0.4f, 0.0f});
    // One entry per table record in the table's order, so an index means the same vehicle here, in
    // the lock ids and in the framing distances.
    std::vector<engine::Ref<SceneObject>> vehicles;
    for (size_t i = 0; i < table.size(); ++i) {
        const VehicleRecord& record = table[i];
        SceneObject* v = scene.CreateObject("GarageVehicle" + std::to_string(i));
        v->SetTag(game::DragMouseOrbitDefault::kTargetTag);
        // The model has to exist, and still be at the origin, when ChassisHeight measures it in
        // the next statement. All vehicles then stand on the same spot of the turntable.
        gameplay::BuildBodyModel(*v, record.Body, record.Chassis, record.Paint, record.Trim, true);
        v->GetTransform().SetPosition({0.0f, kTurntableTop + ChassisHeight(*v, record.Chassis), 0.0f});
        auto* specs = v->AddComponent<game::VehicleSpecifications>();
        specs->Name = record.Name;
        specs->DriveTerrain = record.DriveTerrain.empty() ? BodyName(record.Body) : record.DriveTerrain;
        specs->Speed = record.Ratings.Speed;
        specs->Brakes = record.Ratings.Brakes;
        specs->Power = record.Ratings.Power;
        specs->Acceleration = record.Ratings.Acceleration;
        specs->Nos = record.Ratings.Nos;
        specs->totalPoints = specs->TotalPoints();
        auto* lock = v->AddComponent<game::VehicleLockController>();
        lock->id = static_cast<int>(i);
        lock->price = record.Price;
        // A vehicle priced 0 is open from the start; a price above 0 begins locked.
        lock->islocked = record.Price > 0;
        // Called for priced vehicles too, and after id, price and islocked are set, so it works on
        // this vehicle's values and not on defaults.
        lock->Unlock();
        vehicles.push_back(v);
    }

    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetFieldOfView(50.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.11f, 0.16f, 0.24f, 1.0f));
    auto* orbit = camera->AddComponent<game::DragMouseOrbitDefault>();
    orbit->target = centre;
    std::vector<float> distances;
    // A body 4 long gives 3.6 + 4.4 = 8; one 8 long gives 12.4 and is held at 12. The clamp's ends
    // match distanceMin and distanceMax below, so the easing does not aim outside the orbit's
    // limits; keep them equal.
    for (const VehicleRecord& record : table) distances.push_back(FramingDistance(record.Chassis.bodySize.z));
    const int storedVehicle = runtime.Store().GetInt(game::kSelectedVehicleNumKey, 0);
    // The stored index may not fit the table, for instance 7 with five vehicles, or 0 with an
    // empty table; the camera then starts 9 away. When it fits, the orbit begins at that vehicle's
    // own distance.
    orbit->distance = storedVehicle >= 0 && storedVehicle < static_cast<int>(distances.size())
                          ? distances[static_cast<size_t>(storedVehicle)]
                          : 9.0f;
    orbit->distanceMin = 4.0f;
    orbit->distanceMax = 12.0f;
    orbit->yMinLimit = 2.0f;
    orbit->yMaxLimit = 60.0f;
    // The camera comes in from the doorway and glides to where the orbit begins, then orbits.
    const engine::Quaternion orbitTurn = engine::Quaternion::Euler(14.0f, 215.0f, 0.0f);
    SceneObject* orbitPose = scene.CreateObject("OrbitStartPose");
    orbitPose->GetTransform().SetRotation(orbitTurn);
    // Steps back from the centre along the view direction, so the camera there looks straight at
    // the centre. At distance 8 and a tilt of 14 degrees it stands 8 x sin 14 = 1.9 above the
    // centre, at height 2.3. orbit->distance must already be set.
    orbitPose->GetTransform().SetPosition(centre->GetTransform().Position() + orbitTurn * Vector3(0.0f, 0.0f, -orbit->distance));
    camera->GetTransform().SetEulerAngles({26.0f, 185.0f, 0.0f});
    // Backs off along the same angles the camera was just turned to; change both together. 10.5
    // away at 26 degrees is 9.4 along the floor and 4.6 up, so the camera starts inside the walls
    // and below their top.
    camera->GetTransform().SetPosition(centre->GetTransform().Position() +
                                       engine::Quaternion::Euler(26.0f, 185.0f, 0.0f) * Vector3(0.0f, 0.0f, -10.5f));
    auto* glide = camera->AddComponent<game::CamMovement>();
    glide->newTransform = orbitPose;
    glide->speed = 3.0f;
    // Off while the glide has the camera; GarageIntro turns it on.
    orbit->SetEnabled(false);
    auto* intro = camera->AddComponent<GarageIntro>();
    intro->Glide = glide;
    intro->Orbit = orbit;

    SceneObject& canvas = parts::Canvas(scene);
    auto* layout = canvas.AddComponent<game::OrientationLayout>();
    auto* framing = camera->AddComponent<GarageFraming>();
    framing->Layout = layout;
    framing->View = cam;
    framing->Orbit = orbit;
    framing->Distances = distances;
    const Vector2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f);
    // Puts a piece in its landscape place and records both places under the same anchor and pivot;
    // pos and size are for landscape, ppos and psize for portrait. Each call adds one entry to
    // both lists, so the piece is known in either orientation.
    auto place = [layout](SceneObject& o, Vector2 a, Vector2 p, Vector2 pos, Vector2 size, Vector2 ppos,
                          Vector2 psize) {
        engine::Ref<engine::RectTransform> rect = Place(o, a, p, pos, size);
        layout->Landscape.push_back({rect, a, p, pos, size});
        layout->Portrait.push_back({rect, a, p, ppos, psize});
    };

    engine::SceneObject* controllerObject = scene.CreateObject("GarageController");
    auto* controller = controllerObject->AddComponent<game::VehiclesController>();
    framing->Garage = controller;
    controller->Vehicles = vehicles;
    engine::Ref<game::VehiclesController> garage = controller;
    // Turns a controller method into a button callback. The reference is captured by value and
    // tested at each click, so a click after the controller has gone does nothing.
    auto call = [garage](void (game::VehiclesController::*operation)()) {
        return [garage, operation] {
            if (garage) (garage.Get()->*operation)();
        };
    };

    // The menus' colour scheme, kept from the profile editor, colours the garage's own buttons.
    parts::KeepColorScheme(canvas);
    engine::Button& back = SchemeButton(canvas, "BackButton", "\xE2\x97\x80  BACK", 24, Scheme::Secondary, [] {
        game::KIROApplication::LoadLevel("MainMenu");
    });
    place(back.GetObject(), topLeft, topLeft, Vector2(24.0f, -22.0f), Vector2(170.0f, 64.0f), Vector2(20.0f, -24.0f),
          Vector2(170.0f, 64.0f));
    engine::Button& driver = SchemeButton(canvas, "DriverButton", "DRIVER", 24, Scheme::Main, [] {
        game::KIROApplication::LoadLevel("CharacterSelection");
    });
    place(driver.GetObject(), topRight, topRight, Vector2(-24.0f, -100.0f), Vector2(200.0f, 60.0f),
          Vector2(-20.0f, -170.0f), Vector2(200.0f, 60.0f));
    const widgets::BalanceChips chips = widgets::Balance(canvas);
    const Vector2 chip(200.0f, 60.0f);
    // Landscape puts the chips side by side: coins start 24 + 200 + 14 = 238 from the right, a gap
    // of 14 before the diamonds. Upright they stack, 24 to 84 and 96 to 156 from the top, which is
    // why the Driver button sits at 170 there.
    place(*chips.coins, topRight, topRight, Vector2(-238.0f, -24.0f), chip, Vector2(-20.0f, -24.0f), chip);
    place(*chips.diamonds, topRight, topRight, Vector2(-24.0f, -24.0f), chip, Vector2(-20.0f, -96.0f), chip);
    SceneObject& title = Child(canvas, "SceneLabel");
    place(title, top, top, Vector2(0.0f, -20.0f), Vector2(360.0f, 70.0f), Vector2(0.0f, -180.0f),
          Vector2(360.0f, 70.0f));
    Caption(title, "Caption", "GARAGE", 46, kWhite);

    // The card under the vehicle: its name, what it is for, and buy or drive.
    SceneObject& card = Child(canvas, "VehicleCard");
    place(card, bottom, bottom, Vector2(0.0f, 24.0f), Vector2(640.0f, 200.0f), Vector2(0.0f, 60.0f),
          Vector2(640.0f, 300.0f));
    Picture(card, art::kCard, kPanel).SetRaycastTarget(false);
    SceneObject& name = Child(card, "VehicleName");
    Place(name, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -14.0f), Vector2(420.0f, 56.0f));
    controller->Name = &Caption(name, "Caption", "", 38, kWhite);
    SceneObject& kind = Child(card, "VehicleDriveTrain");
    Place(kind, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -66.0f), Vector2(420.0f, 34.0f));
    controller->DriveTrain = &Caption(kind, "Caption", "", 22, Color(0.80f, 0.86f, 0.95f, 1.0f), false);

    engine::Button& prev = SchemeButton(card, "PrevButton", "\xE2\x97\x80", 34, Scheme::Secondary,
                                      call(&game::VehiclesController::PreviousVehicle));
    Place(prev.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(18.0f, -18.0f), Vector2(90.0f, 84.0f));
    engine::Button& next = SchemeButton(card, "NextButton", "\xE2\x96\xB6", 34, Scheme::Secondary,
                                      call(&game::VehiclesController::NextVehicle));
    Place(next.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-18.0f, -18.0f), Vector2(90.0f, 84.0f));
    controller->PrevBtn = &prev.GetObject();
    controller->NextBtn = &next.GetObject();

    // Locked: the padlock, the price and Buy. Owned: Drive this one.
    SceneObject& lockIcon = Child(card, "LockIcon");
    Place(lockIcon, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-230.0f, 22.0f), Vector2(56.0f, 56.0f));
    Picture(lockIcon, art::kLock, Color(1.0f, 0.84f, 0.25f, 1.0f), false).SetRaycastTarget(false);
    SceneObject& priceObject = Child(lockIcon, "VehiclePrice");
    // A child of the padlock, so hiding the padlock hides the price with it. From the card's
    // middle the padlock spans -258 to -202, the price -192 to -22 and Buy 30 to 270, so none
    // overlap.
    Place(priceObject, Vector2(1.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(10.0f, 0.0f), Vector2(170.0f, 56.0f));
    controller->VehiclePrice = &Caption(priceObject, "Caption", "", 30, Color(1.0f, 0.84f, 0.25f, 1.0f));
    controller->VehiclePrice->SetAlignment(engine::TextAnchor::MiddleLeft);
    controller->LockIcon = &lockIcon;
    engine::Button& buy = SchemeButton(card, "PurchaseButton", "BUY", 30, Scheme::Main,
                                     call(&game::VehiclesController::SelectOrBuy));
    Place(buy.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(150.0f, 18.0f), Vector2(240.0f, 76.0f));
    controller->PurchaseButton = &buy.GetObject();
    // Drive gets its own full-card parent, so the controller can switch it as one object. It spans
    // -150 to 150, across Buy's 30 to 270, so the owned and locked groups must not be shown
    // together.
    SceneObject& owned = Child(card, "CarMenu");
    owned.AddComponent<engine::RectTransform>()->Stretch();
    // This button runs NextBtnPressed; browsing to the next vehicle is NextVehicle, on the arrow
    // above.
    engine::Button& drive = PushButton(owned, "SelectButton", "DRIVE THIS", 30, kGreenFace, kGreenBase,
                                       call(&game::VehiclesController::NextBtnPressed));
    Place(drive.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 18.0f), Vector2(300.0f, 76.0f));
    controller->CarMenu = &owned;

    // Which vehicle the levels use now.
    SceneObject& chosen = Child(canvas, "SelectedVehicleName");
    place(chosen, topLeft, topLeft, Vector2(24.0f, -100.0f), Vector2(420.0f, 40.0f), Vector2(20.0f, -100.0f),
          Vector2(420.0f, 40.0f));
    SceneObject& chosenLabel = Child(chosen, "Label");
    chosenLabel.AddComponent<engine::RectTransform>()->Stretch();
    Caption(chosenLabel, "Caption", "DRIVING:", 22, Color(0.80f, 0.86f, 0.95f, 1.0f)).SetAlignment(
        engine::TextAnchor::MiddleLeft);
    SceneObject& chosenName = Child(chosen, "Name");
    chosenName.AddComponent<engine::RectTransform>()->Stretch(Vector2(120.0f, 0.0f), Vector2(0.0f, 0.0f));
    controller->NameGlobal = &Caption(chosenName, "Caption", "", 22, kWhite);
    controller->NameGlobal->SetAlignment(engine::TextAnchor::MiddleLeft);

    // The ratings of the vehicle on show, filling toward it as the player browses.
    SceneObject& ratings = Child(canvas, "VehicleRatings");
    place(ratings, Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-24.0f, 30.0f), Vector2(330.0f, 250.0f),
          Vector2(-60.0f, 380.0f), Vector2(600.0f, 250.0f));
    Picture(ratings, art::kCard, kPanel).SetRaycastTarget(false);
    SceneObject& ratingsTitle = Child(ratings, "RatingsTitle");
    Place(ratingsTitle, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(20.0f, -10.0f), Vector2(180.0f, 40.0f));
    Caption(ratingsTitle, "Caption", "RATINGS", 22, kSoft).SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& points = Child(ratings, "TotalPoints");
    Place(points, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-20.0f, -10.0f), Vector2(120.0f, 40.0f));
    controller->TotalPointsText = &Caption(points, "Caption", "0", 28, kGoldBar);
    controller->TotalPointsText->SetAlignment(engine::TextAnchor::MiddleRight);
    // Pairs each bar with the controller field it belongs to, through a pointer to member, so one
    // loop builds and assigns all five.
    const struct {
        const char* name;
        const char* label;
        engine::Ref<engine::Slider> game::VehiclesController::*bar;
    } bars[] = {{"SpeedRating", "SPEED", &game::VehiclesController::Speed},
                {"BrakesRating", "BRAKES", &game::VehiclesController::Brakes},
                {"PowerRating", "POWER", &game::VehiclesController::Power},
                {"AccelerationRating", "ACCEL", &game::VehiclesController::Acceleration},
                {"NosRating", "NITRO", &game::VehiclesController::Nos}};
    for (int b = 0; b < 5; ++b) {
        // Rows are 36 apart: the last starts at -56 - 144 = -200 and its bar ends at -234, inside
        // the panel's 250. A sixth row would run past the bottom edge.
        const float y = -56.0f - 36.0f * static_cast<float>(b);
        SceneObject& label = Child(ratings, std::string(bars[b].name) + "Label");
        Place(label, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(20.0f, y), Vector2(100.0f, 30.0f));
        Caption(label, "Caption", bars[b].label, 16, kSoft, false).SetAlignment(engine::TextAnchor::MiddleLeft);
        engine::Slider& bar = widgets::TrackSlider(ratings, bars[b].name, kGoldBar, 0.0f, 5.0f);
        auto* rect = bar.GetObject().GetComponent<engine::RectTransform>();
        // Anchored to both sides of the panel, so the bar's length follows the panel's width: 330
        // - 120 - 20 = 190 in landscape and 600 - 140 = 460 upright.
        rect->SetAnchorMin(Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(Vector2(1.0f, 1.0f));
        rect->SetPivot(Vector2(0.0f, 1.0f));
        rect->SetOffsetMin(Vector2(120.0f, y - 34.0f));
        rect->SetOffsetMax(Vector2(-20.0f, y + 4.0f));
        bar.SetInteractable(false);
        // A gauge, not a control: no handle to grab.
        if (engine::Transform* handle = bar.GetObject().GetTransform().Find("HandleSlideArea"))
            handle->GetObject().SetActive(false);
        bar.SetValueWithoutNotify(0.0f);
        controller->*bars[b].bar = &bar;
    }

    // The walls' colour, kept between visits.
    SceneObject& wallPanel = Child(canvas, "WallColours");
    place(wallPanel, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(24.0f, 30.0f), Vector2(300.0f, 120.0f),
          Vector2(20.0f, -330.0f), Vector2(300.0f, 120.0f));
    Picture(wallPanel, art::kCard, kPanel).SetRaycastTarget(false);
    SceneObject& wallLabel = Child(wallPanel, "WallColoursLabel");
    Place(wallLabel, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(20.0f, -8.0f), Vector2(100.0f, 36.0f));
    Caption(wallLabel, "Caption", "WALLS", 20, kSoft).SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& wallName = Child(wallPanel, "WallColourName");
    Place(wallName, Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-20.0f, -8.0f), Vector2(160.0f, 36.0f));
    engine::Text& wallNameText = Caption(wallName, "Caption", "Slate", 20, kWhite);
    wallNameText.SetAlignment(engine::TextAnchor::MiddleRight);
    SceneObject& swatches = Child(wallPanel, "WallSwatches");
    Place(swatches, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 14.0f), Vector2(270.0f, 50.0f));
    // The first paint repeats the wall colour used in Showroom, and its name is the text the label
    // starts with, so the panel agrees with the walls as built. Change all three together.
    const struct {
        const char* name;
        Color color;
    } paints[] = {{"Slate", {0.17f, 0.22f, 0.32f, 1.0f}},
                  {"Brick", {0.52f, 0.22f, 0.16f, 1.0f}},
                  {"Forest", {0.16f, 0.34f, 0.24f, 1.0f}},
                  {"Sand", {0.66f, 0.58f, 0.42f, 1.0f}},
                  {"Night", {0.08f, 0.09f, 0.14f, 1.0f}}};
    for (int k = 0; k < 5; ++k) {
        SceneObject& swatch = Child(swatches, paints[k].name);
        // Five swatches of 48 at steps of 55, starting at 2, end at 2 + 220 + 48 = 270, the full
        // width of the row.
        Place(swatch, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(2.0f + 55.0f * static_cast<float>(k), 0.0f),
              Vector2(48.0f, 48.0f));
        auto& paintImage = Picture(swatch, art::kCard, paints[k].color);
        swatch.AddComponent<engine::Button>()->SetTargetGraphic(&paintImage);
        // A light rim, so the darkest paints still show on the dark panel.
        SceneObject& rim = Child(swatch, "Rim");
        // Reaches 3 beyond the swatch on each side, so a rim is 54 wide and neighbours 55 apart do
        // not touch. It lies over the swatch but is no tap target, so taps go to the button.
        rim.AddComponent<engine::RectTransform>()->Stretch(Vector2(-3.0f, -3.0f), Vector2(3.0f, 3.0f));
        Picture(rim, art::kRing, Color(1.0f, 1.0f, 1.0f, 0.55f)).SetRaycastTarget(false);
    }
    auto* picker = swatches.AddComponent<game::ColorPick>();
    picker->Name = &wallNameText;
    SceneObject& wallBar = Child(wallPanel, "WallColourBar");
    Place(wallBar, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -48.0f), Vector2(260.0f, 6.0f));
    picker->Wall = &Picture(wallBar, art::kCard, paints[0].color);
    picker->Wall->SetRaycastTarget(false);
    picker->WallRenderers = walls;

    parts::MenuAudio(scene);
    // Runs once the canvas's buttons above exist; one added after this line needs a call of its
    // own, as the dialog has below.
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));

    // Not enough coins: says so and charges nothing.
    SceneObject& poor = Child(canvas, "NotEnoughCoinsDialog");
    poor.AddComponent<engine::RectTransform>()->Stretch();
    // A dimming sheet over the whole screen that stays a tap target, unlike the panels above, so
    // the buttons behind it cannot be pressed while the dialog is up.
    poor.AddComponent<engine::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    SceneObject& poorCard = Child(poor, "NotEnoughCoinsCard");
    Place(poorCard, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), Vector2(560.0f, 300.0f));
    Picture(poorCard, art::kCard, Color(0.13f, 0.20f, 0.32f, 1.0f));
    SceneObject& poorText = Child(poorCard, "NotEnoughCoinsText");
    Place(poorText, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -30.0f), Vector2(500.0f, 130.0f));
    Caption(poorText, "Caption", "Not enough coins!\nFinish levels to earn more.", 30, kWhite);
    engine::Button& ok = PushButton(poorCard, "NotEnoughCoinsOkButton", "OK", 28, kGreenFace, kGreenBase,
                                    call(&game::VehiclesController::Ok_NotEnoughCoins));
    Place(ok.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0.0f, 30.0f), Vector2(220.0f, 76.0f));
    parts::ClickOnEveryButton(poor, parts::SharedClickSound(scene));
    poor.SetActive(false);
    controller->NotEnoughCoinsDialog = &poor;
}

}  // namespace content

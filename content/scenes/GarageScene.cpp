#include <string>
#include <vector>

#include "content/VehicleTable.h"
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
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
const Color kNavyFace(0.22f, 0.36f, 0.58f, 1.0f), kNavyBase(0.13f, 0.22f, 0.38f, 1.0f);
const Color kOrangeFace(1.0f, 0.67f, 0.15f, 1.0f), kOrangeBase(0.80f, 0.40f, 0.06f, 1.0f);
const Color kPanel(0.02f, 0.06f, 0.14f, 0.60f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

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
void Showroom(engine::Scene& scene) {
    using gameplay::Paint;
    using gameplay::Piece;
    engine::RenderSettings& settings = engine::RenderSettings::Of(scene);
    settings.SetAmbientLight(Color(0.50f, 0.52f, 0.58f));
    SceneObject* sun = scene.CreateObject("Directional Light");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor(Color(1.0f, 0.97f, 0.92f));
    light->SetShadows(engine::LightShadows::Soft);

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
    for (const auto& w : walls) {
        SceneObject* o = Piece(*hall, engine::PrimitiveType::Cube, w.name, w.centre, w.size, wall);
        o->AddComponent<engine::BoxCollider>();
        Piece(*hall, engine::PrimitiveType::Cube, std::string(w.name) + "Stripe",
              w.centre + Vector3(0.0f, -3.2f, 0.0f) - Vector3(w.centre.x, 0.0f, w.centre.z) * 0.01f,
              w.size + Vector3(0.02f, -7.6f, 0.02f), stripe);
    }
}

// An upright phone sees the turntable through a narrow slot: a wider view keeps the whole vehicle
// in the picture either way round.
class GarageFraming : public engine::Behaviour {
  public:
    engine::Ref<game::OrientationLayout> Layout;
    engine::Ref<engine::Camera> View;
    void LateUpdate() override {
        if (Layout && View) View->SetFieldOfView(Layout->IsPortrait() ? 82.0f : 50.0f);
    }
};

}  // namespace

void BuildGarageScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    parts::AdFacade(scene, game::BannerDisplay::Hiden);
    art::EnsureMenuArt(runtime);
    Showroom(scene);

    // The vehicles of the level, in the level's order; the prices are the table's.
    const std::vector<VehicleRecord> table = LoadVehicleTable(runtime);
    SceneObject* centre = scene.CreateObject("ShowroomCentre");
    // Below the vehicle's middle, so the vehicle stands above the card at the bottom of the screen.
    centre->GetTransform().SetPosition({0.0f, 0.2f, 0.0f});
    std::vector<engine::Ref<SceneObject>> vehicles;
    for (size_t i = 0; i < table.size(); ++i) {
        const VehicleRecord& record = table[i];
        SceneObject* v = scene.CreateObject("GarageVehicle" + std::to_string(i));
        v->SetTag(game::DragMouseOrbitDefault::kTargetTag);
        v->GetTransform().SetPosition({0.0f, record.Chassis.wheelRadius, 0.0f});
        gameplay::BuildBodyModel(*v, record.Body, record.Chassis, record.Paint, record.Trim, true);
        auto* specs = v->AddComponent<game::VehicleSpecifications>();
        specs->Name = record.Name;
        specs->DriveTerrain = BodyName(record.Body);
        specs->totalPoints = specs->TotalPoints();
        auto* lock = v->AddComponent<game::VehicleLockController>();
        lock->id = static_cast<int>(i);
        lock->price = record.Price;
        lock->islocked = record.Price > 0;
        lock->Unlock();
        vehicles.push_back(v);
    }

    SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = camera->AddComponent<engine::Camera>();
    cam->SetFieldOfView(50.0f);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.11f, 0.16f, 0.24f, 1.0f));
    camera->GetTransform().SetEulerAngles({14.0f, 215.0f, 0.0f});
    auto* orbit = camera->AddComponent<game::DragMouseOrbitDefault>();
    orbit->target = centre;
    orbit->distance = 9.0f;
    orbit->distanceMin = 4.0f;
    orbit->distanceMax = 12.0f;
    orbit->yMinLimit = 2.0f;
    orbit->yMaxLimit = 60.0f;

    SceneObject& canvas = parts::Canvas(scene);
    auto* layout = canvas.AddComponent<game::OrientationLayout>();
    auto* framing = camera->AddComponent<GarageFraming>();
    framing->Layout = layout;
    framing->View = cam;
    const Vector2 top(0.5f, 1.0f), bottom(0.5f, 0.0f), topLeft(0.0f, 1.0f), topRight(1.0f, 1.0f);
    auto place = [layout](SceneObject& o, Vector2 a, Vector2 p, Vector2 pos, Vector2 size, Vector2 ppos,
                          Vector2 psize) {
        engine::Ref<engine::RectTransform> rect = Place(o, a, p, pos, size);
        layout->Landscape.push_back({rect, a, p, pos, size});
        layout->Portrait.push_back({rect, a, p, ppos, psize});
    };

    engine::SceneObject* controllerObject = scene.CreateObject("GarageController");
    auto* controller = controllerObject->AddComponent<game::VehiclesController>();
    controller->Vehicles = vehicles;
    engine::Ref<game::VehiclesController> garage = controller;
    auto call = [garage](void (game::VehiclesController::*operation)()) {
        return [garage, operation] {
            if (garage) (garage.Get()->*operation)();
        };
    };

    engine::Button& back = PushButton(canvas, "BackButton", "\xE2\x97\x80  BACK", 24, kNavyFace, kNavyBase, [] {
        game::KIROApplication::LoadLevel("MainMenu");
    });
    place(back.GetObject(), topLeft, topLeft, Vector2(24.0f, -22.0f), Vector2(170.0f, 64.0f), Vector2(20.0f, -24.0f),
          Vector2(170.0f, 64.0f));
    const widgets::BalanceChips chips = widgets::Balance(canvas);
    const Vector2 chip(200.0f, 60.0f);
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

    engine::Button& prev = PushButton(card, "PrevButton", "\xE2\x97\x80", 34, kNavyFace, kNavyBase,
                                      call(&game::VehiclesController::PreviousVehicle));
    Place(prev.GetObject(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(18.0f, -18.0f), Vector2(90.0f, 84.0f));
    engine::Button& next = PushButton(card, "NextButton", "\xE2\x96\xB6", 34, kNavyFace, kNavyBase,
                                      call(&game::VehiclesController::NextVehicle));
    Place(next.GetObject(), Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-18.0f, -18.0f), Vector2(90.0f, 84.0f));
    controller->PrevBtn = &prev.GetObject();
    controller->NextBtn = &next.GetObject();

    // Locked: the padlock, the price and Buy. Owned: Drive this one.
    SceneObject& lockIcon = Child(card, "LockIcon");
    Place(lockIcon, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-230.0f, 22.0f), Vector2(56.0f, 56.0f));
    Picture(lockIcon, art::kLock, Color(1.0f, 0.84f, 0.25f, 1.0f), false).SetRaycastTarget(false);
    SceneObject& priceObject = Child(lockIcon, "VehiclePrice");
    Place(priceObject, Vector2(1.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(10.0f, 0.0f), Vector2(170.0f, 56.0f));
    controller->VehiclePrice = &Caption(priceObject, "Caption", "", 30, Color(1.0f, 0.84f, 0.25f, 1.0f));
    controller->VehiclePrice->SetAlignment(engine::TextAnchor::MiddleLeft);
    controller->LockIcon = &lockIcon;
    engine::Button& buy = PushButton(card, "PurchaseButton", "BUY", 30, kOrangeFace, kOrangeBase,
                                     call(&game::VehiclesController::SelectOrBuy));
    Place(buy.GetObject(), Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(150.0f, 18.0f), Vector2(240.0f, 76.0f));
    controller->PurchaseButton = &buy.GetObject();
    SceneObject& owned = Child(card, "CarMenu");
    owned.AddComponent<engine::RectTransform>()->Stretch();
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

    parts::MenuAudio(scene);
    parts::ClickOnEveryButton(canvas, parts::SharedClickSound(scene));

    // Not enough coins: says so and charges nothing.
    SceneObject& poor = Child(canvas, "NotEnoughCoinsDialog");
    poor.AddComponent<engine::RectTransform>()->Stretch();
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

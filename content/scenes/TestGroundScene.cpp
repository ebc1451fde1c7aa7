#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "content/models/YardPieces.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/play/help.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/GearSettings.h"
#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/car.h"
#include "packages/vehicle/CarCameraRig.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Chassis.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/JoystickControl.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/TiltSteering.h"

// A flat proving ground for the vehicles: a long straight, a ramp, a gentle 5 degree slope, walls
// and a parking bay, with the package-driven "PlayerCar" (on-screen controls, camera rig and
// dashboard) and the keyboard-driven "KeyboardCar". The button "SwitchVehicleButton" hands the
// controls from one to the other.
//
// Layout (metres; cars face +z): PlayerCar starts at x = 4, KeyboardCar at x = -4. The bay is in
// the PlayerCar's lane at z = 30, "WallBlock" ends that lane at z = 120; the KeyboardCar's lane is
// clear for a kilometre, to "WallEnd". "WallBack" stands behind the start line, the ramp at x = -24 and the
// slope at x = 30.

namespace content {

namespace {

std::shared_ptr<engine::Material> Paint(const engine::Color& color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

// A visible box; with a collider unless it is only a marking.
engine::SceneObject* Block(engine::Scene& scene, const std::string& name, const engine::Vector3& position,
                           const engine::Vector3& size, const std::shared_ptr<engine::Material>& material,
                           const engine::Quaternion& rotation = engine::Quaternion::Identity(),
                           bool collider = true) {
    engine::SceneObject* o = engine::Primitives::Create(scene, engine::PrimitiveType::Cube, name);
    o->GetTransform().SetPositionAndRotation(position, rotation);
    o->GetTransform().SetLocalScale(size);
    o->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    // The collider's unit size follows the object's scale.
    if (collider) o->AddComponent<engine::BoxCollider>();
    return o;
}

void BuildArena(engine::Scene& scene) {
    auto concrete = Paint({0.55f, 0.56f, 0.58f, 1.0f});
    auto wall = Paint({0.75f, 0.3f, 0.25f, 1.0f});
    // In 200 m tiles: wheel rays lose precision far from the middle of one huge box.
    engine::SceneObject* ground = scene.CreateObject("Ground");
    for (int k = 0; k < 6; ++k) {
        engine::SceneObject* tile =
            Block(scene, "GroundTile" + std::to_string(k), {0.0f, -0.5f, 200.0f * static_cast<float>(k)},
                  {200.0f, 1.0f, 200.0f}, concrete);
        tile->SetTag("Ground");
        tile->GetTransform().SetParent(&ground->GetTransform());
    }
    for (auto [name, position, size] : {
             std::tuple{"WallBack", engine::Vector3(0.0f, 1.0f, -15.5f), engine::Vector3(200.0f, 2.0f, 1.0f)},
             std::tuple{"WallLeft", engine::Vector3(-100.5f, 1.0f, 500.0f),
                        engine::Vector3(1.0f, 2.0f, 1200.0f)},
             std::tuple{"WallRight", engine::Vector3(100.5f, 1.0f, 500.0f),
                        engine::Vector3(1.0f, 2.0f, 1200.0f)},
             std::tuple{"WallEnd", engine::Vector3(0.0f, 1.0f, 1100.5f), engine::Vector3(200.0f, 2.0f, 1.0f)},
             std::tuple{"WallBlock", engine::Vector3(4.0f, 1.0f, 120.5f), engine::Vector3(6.0f, 2.0f, 1.0f)},
         })
        Block(scene, name, position, size, wall)->SetTag("Wall");

    // Rising toward +z: a negative turn about the right axis lifts the far end.
    float rampAngle = 12.0f;
    engine::Quaternion rampTilt = engine::Quaternion::AngleAxis(-rampAngle, engine::Vector3::Right());
    float rampHalf = 6.0f;
    Block(scene, "Ramp", {-24.0f, rampHalf * std::sin(rampAngle * engine::Mathf::Deg2Rad) - 0.2f, 40.0f},
          {6.0f, 0.4f, 2.0f * rampHalf}, Paint({0.9f, 0.55f, 0.15f, 1.0f}), rampTilt);

    float slopeAngle = 5.0f;
    engine::Quaternion slopeTilt = engine::Quaternion::AngleAxis(-slopeAngle, engine::Vector3::Right());
    float slopeHalf = 30.0f;
    Block(scene, "GentleSlope",
          {30.0f, slopeHalf * std::sin(slopeAngle * engine::Mathf::Deg2Rad) - 0.5f, 60.0f},
          {12.0f, 1.0f, 2.0f * slopeHalf}, Paint({0.35f, 0.6f, 0.3f, 1.0f}), slopeTilt);

    // A parking bay the size of one car space, and its painted outline.
    engine::SceneObject* bay = scene.CreateObject("ParkingBay");
    bay->GetTransform().SetPosition({4.0f, 1.0f, 30.0f});
    bay->SetTag("ParkingBay");
    auto* zone = bay->AddComponent<engine::BoxCollider>();
    zone->SetSize({3.0f, 2.0f, 6.0f});
    zone->SetIsTrigger(true);
    Block(scene, "ParkingBayMarking", {4.0f, 0.005f, 30.0f}, {3.0f, 0.01f, 6.0f},
          Paint({0.95f, 0.85f, 0.2f, 1.0f}), engine::Quaternion::Identity(), false);

    // Lamps inside the walls, a hedge behind the start and trees down both sides, so speed and
    // distance read against something.
    const content::models::YardLook& look = content::models::LookOf(content::models::Outdoor::Green);
    content::models::Scenery scenery(scene.GetRuntime(), look);
    scenery.Hedge({-99.0f, 0.0f, -18.0f}, {99.0f, 0.0f, -18.0f});
    for (int k = 0; k < 12; ++k) {
        const float z = -5.0f + 40.0f * static_cast<float>(k);
        scenery.LampPost({-94.0f, 0.0f, z}, 90.0f);
        scenery.LampPost({94.0f, 0.0f, z + 20.0f}, -90.0f);
    }
    for (int k = 0; k < 30; ++k) {
        const float z = -10.0f + 16.0f * static_cast<float>(k);
        scenery.Tree({-106.0f - 3.0f * static_cast<float>(k % 3), 0.0f, z}, 7.0f + static_cast<float>(k % 4));
        scenery.Tree({106.0f + 3.0f * static_cast<float>((k + 1) % 3), 0.0f, z + 8.0f}, 7.0f + static_cast<float>((k + 2) % 4));
    }
    scenery.Emit(*ground);
}

void PaintBody(engine::SceneObject& car, const engine::Color& color) {
    if (engine::Transform* body = car.GetTransform().Find("BodyModel"))
        body->GetObject().GetComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint(color));
}

// A small disc on the dashboard that SteeringWheelRotation turns.
engine::SceneObject* SteeringWheelModel(engine::SceneObject& car) {
    engine::SceneObject* wheel = engine::Primitives::Create(car.GetScene(), engine::PrimitiveType::Cylinder,
                                                            "SteeringWheel", &car.GetTransform());
    wheel->GetTransform().SetLocalPosition({-0.35f, 0.45f, 0.5f});
    wheel->GetTransform().SetLocalScale({0.36f, 0.02f, 0.36f});
    return wheel;
}

vehicle::CarController& PackageCar(engine::Scene& scene, const std::string& name, const engine::Vector3& at) {
    engine::SceneObject* root = scene.CreateObject(name);
    root->GetTransform().SetPosition(at);
    vehicle::CarController& controller = vehicle::BuildCar(*root, vehicle::ChassisSpec{});
    PaintBody(*root, {0.2f, 0.45f, 0.85f, 1.0f});
    auto* wheel = root->AddComponent<game::SteeringWheelRotation>();
    wheel->RB = root->GetComponent<engine::Rigidbody>();
    wheel->steerWheel = SteeringWheelModel(*root);
    return controller;
}

game::car& KeyboardCar(engine::Scene& scene, const engine::Vector3& at, engine::SceneObject& chaseRig) {
    engine::SceneObject* root = scene.CreateObject("KeyboardCar");
    root->GetTransform().SetPosition(at);
    vehicle::ChassisParts parts = vehicle::BuildChassis(*root, vehicle::ChassisSpec{});
    PaintBody(*root, {0.85f, 0.3f, 0.2f, 1.0f});
    auto* keyboard = root->AddComponent<game::car>();
    keyboard->WheelFrontLeft = parts.wheels[0];
    keyboard->WheelFrontRight = parts.wheels[1];
    keyboard->WheelRearLeft = parts.wheels[2];
    keyboard->WheelRearRight = parts.wheels[3];
    keyboard->wheelFL = parts.wheelModels[0];
    keyboard->wheelFR = parts.wheelModels[1];
    keyboard->wheelRL = parts.wheelModels[2];
    keyboard->wheelRR = parts.wheelModels[3];

    engine::SceneObject* mass = scene.CreateObject("CenterOfMass", &root->GetTransform());
    mass->GetTransform().SetLocalPosition({0.0f, -0.25f, 0.0f});
    keyboard->centerOfMass = mass;
    keyboard->steerWheel = SteeringWheelModel(*root);
    for (float side : {-0.6f, 0.6f}) {
        engine::SceneObject* light = engine::Primitives::Create(scene, engine::PrimitiveType::Cube,
                                                                "BackLight", &root->GetTransform());
        light->GetTransform().SetLocalPosition({side, 0.1f, -2.01f});
        light->GetTransform().SetLocalScale({0.35f, 0.15f, 0.02f});
        auto lamp = std::make_shared<engine::Material>("Unlit/Tint");
        lamp->SetColor("_TintColor", {1.0f, 0.05f, 0.05f, 0.5f});
        light->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(lamp);
        keyboard->backLights.push_back(light);
    }
    engine::SceneObject* hands =
        engine::Primitives::Create(scene, engine::PrimitiveType::Capsule, "Hands", &root->GetTransform());
    hands->GetTransform().SetLocalPosition({-0.35f, 0.4f, 0.3f});
    hands->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    keyboard->hands = hands;
    engine::SceneObject* interior = scene.CreateObject("CarInteriorView", &root->GetTransform());
    interior->GetTransform().SetLocalPosition({-0.35f, 0.75f, 0.1f});
    // View 0 is the shared chase rig; view 1 sits in the driver's seat.
    keyboard->cams = {&chaseRig, interior};
    // The package car has the controls first; SwitchVehicleButton hands them over.
    keyboard->controlled = false;
    return *keyboard;
}

struct ControlPanel {
    engine::SceneObject* root = nullptr;
    vehicle::GearLever* lever = nullptr;
};

// Canvas corners the controls hang from.
const engine::Vector2 kBottomLeft{0.0f, 0.0f};
const engine::Vector2 kBottomRight{1.0f, 0.0f};
const engine::Vector2 kTopCentre{0.5f, 1.0f};
const engine::Vector2 kTopRight{1.0f, 1.0f};

// `position` from the corner `anchor` toward the screen's middle, in canvas units.
template <class T>
T* Control(engine::SceneObject& parent, const std::string& name, const engine::Vector2& anchor,
           const engine::Vector2& position, const engine::Vector2& size, const std::string& caption) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    parts::Place(*o, anchor, position, size);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite("ButtonBackground");
    image->SetType(engine::ImageType::Sliced);
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.8f));  // the road shows through a little
    T* control = o->AddComponent<T>();
    if (!caption.empty()) {
        engine::Text& text = parts::Label(*o, "Caption", caption, 22);
        text.SetColor(engine::Color(0.12f, 0.14f, 0.18f, 1.0f));
    }
    return control;
}

// The on-screen driving controls, laid out for a phone held sideways: steering (buttons, wheel or
// stick, as the control settings say) in the bottom-left corner under the left thumb, pedals and
// hand brake in the bottom-right under the right thumb, the gear lever beside the pedals.
ControlPanel DrivingControls(engine::SceneObject& canvas, vehicle::CarController& car) {
    ControlPanel panel;
    panel.root = canvas.GetScene().CreateObject("CarControls", &canvas.GetTransform());
    panel.root->AddComponent<engine::RectTransform>()->Stretch();
    engine::SceneObject& p = *panel.root;
    vehicle::MobileControlsLayout layout;
    layout.gas = Control<vehicle::HoldButton>(p, "GasPedal", kBottomRight, {-30.0f, 30.0f}, {130.0f, 200.0f}, "GAS");
    layout.brake =
        Control<vehicle::HoldButton>(p, "BrakePedal", kBottomRight, {-180.0f, 30.0f}, {130.0f, 130.0f}, "BRAKE");
    layout.handBrake =
        Control<vehicle::HoldButton>(p, "HandBrake", kBottomRight, {-180.0f, 175.0f}, {130.0f, 70.0f}, "HAND");
    layout.left = Control<vehicle::HoldButton>(p, "SteerLeft", kBottomLeft, {30.0f, 30.0f}, {140.0f, 140.0f}, "<");
    layout.right =
        Control<vehicle::HoldButton>(p, "SteerRight", kBottomLeft, {180.0f, 30.0f}, {140.0f, 140.0f}, ">");
    layout.wheel = Control<vehicle::SteeringWheelControl>(p, "SteeringWheel", kBottomLeft, {30.0f, 30.0f},
                                                          {260.0f, 260.0f}, "");
    layout.joystick =
        Control<vehicle::JoystickControl>(p, "Joystick", kBottomLeft, {30.0f, 30.0f}, {260.0f, 260.0f}, "");
    layout.tilt = p.AddComponent<vehicle::TiltSteering>();
    panel.lever =
        Control<vehicle::GearLever>(p, "GearLever", kBottomRight, {-320.0f, 30.0f}, {80.0f, 215.0f}, "");
    layout.gearLever = panel.lever;
    p.AddComponent<vehicle::MobileControls>()->SetLayout(layout);
    panel.lever->SetVehicle(&car);
    auto* indicator = panel.lever->GetObject().AddComponent<game::GearSettings>();
    for (engine::Ref<engine::SceneObject>* letter : {&indicator->D, &indicator->P, &indicator->R}) {
        const std::string name = letter == &indicator->D ? "D" : letter == &indicator->P ? "P" : "R";
        engine::Text& text = parts::Label(panel.lever->GetObject(), name, name, 30);
        text.SetColor(engine::Color(0.12f, 0.14f, 0.18f, 1.0f));
        *letter = &text.GetObject();
    }
    indicator->P->SetActive(false);
    indicator->R->SetActive(false);
    engine::Ref<game::GearSettings> gears = indicator;
    panel.lever->OnValueChanged().AddListener([gears](float) {
        if (gears) gears->OnValueChanged();
    });
    return panel;
}

}  // namespace

void BuildTestGroundScene(engine::Scene& scene) {
    BuildTestGroundWithVehicles(scene, 1);
}

void BuildTestGroundWithVehicles(engine::Scene& scene, int packageVehicles) {
    // Sun with soft shadows, and haze toward the sky's horizon so the far edge of the ground meets it.
    content::models::ApplySky(scene, content::models::LookOf(content::models::Outdoor::Green));
    engine::SceneObject* camera = scene.CreateObject("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();

    BuildArena(scene);

    vehicle::CarController& player = PackageCar(scene, "PlayerCar", {4.0f, 0.85f, 0.0f});
    player.GetObject().SetTag("Player");
    // Further package cars, parked in rows to the right of the start (for load tests).
    for (int k = 1; k < packageVehicles; ++k)
        PackageCar(scene, "PackageCar" + std::to_string(k),
                   {12.0f + 5.0f * static_cast<float>((k - 1) % 10), 0.85f,
                    8.0f * static_cast<float>((k - 1) / 10)});

    engine::SceneObject* rigObject = scene.CreateObject("CameraRig");
    auto* rig = rigObject->AddComponent<vehicle::CarCameraRig>();
    rig->SetTarget(&player.GetObject());
    rig->SetCameraObject(camera);

    game::car& keyboard = KeyboardCar(scene, {-4.0f, 0.85f, 0.0f}, *rigObject);

    engine::SceneObject& canvas = parts::Canvas(scene);
    engine::Text& title = parts::Label(canvas, "SceneLabel", "Test Ground", 32);
    auto* shadow = title.GetObject().AddComponent<engine::Shadow>();  // readable over the sky
    shadow->SetEffectColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    shadow->SetEffectDistance(engine::Vector2(2.0f, -2.0f));

    // Speed and gear under the title, over the sky: the bottom edge belongs to the thumbs' controls.
    engine::SceneObject* dash = scene.CreateObject("Dashboard", &canvas.GetTransform());
    parts::Place(*dash, kTopCentre, {0.0f, -90.0f}, {260.0f, 100.0f});
    auto* dashBack = dash->AddComponent<engine::Image>();
    dashBack->SetSprite("ButtonBackground");
    dashBack->SetType(engine::ImageType::Sliced);
    dashBack->SetColor(engine::Color(0.05f, 0.07f, 0.1f, 0.6f));
    auto* dashboard = dash->AddComponent<vehicle::Dashboard>();
    engine::Text& speed = parts::Label(*dash, "Speed", "0 km/h", 36);
    parts::Place(speed.GetObject(), {0.5f, 1.0f}, {0.0f, -6.0f}, {240.0f, 50.0f});
    engine::Text& gear = parts::Label(*dash, "Gear", "N", 28);
    parts::Place(gear.GetObject(), {0.5f, 0.0f}, {0.0f, 6.0f}, {240.0f, 40.0f});
    dashboard->SetSpeedText(&speed);
    dashboard->SetGearText(&gear);

    ControlPanel panel = DrivingControls(canvas, player);

    // The view and vehicle buttons in the top-right corner, over the sky rather than the road.
    auto topRight = [](engine::Button& button, int row) {
        parts::Place(button.GetObject(), kTopRight, {-20.0f, -20.0f - 66.0f * static_cast<float>(row)},
                     {170.0f, 56.0f});
        return &button;
    };
    engine::Ref<vehicle::CarCameraRig> rigRef = rig;
    topRight(parts::Button(canvas, "CameraButton", "CAM",
                           [rigRef] {
                               if (rigRef) rigRef->ChangeCamera();
                           }),
             0);

    engine::Button& engineButton = *topRight(parts::Button(canvas, "EngineButton", "START", [] {}), 1);
    auto* engineStart = engineButton.GetObject().AddComponent<game::EngineStart>();
    engineStart->img = engineButton.GetObject().GetComponent<engine::Image>();
    engineStart->text =
        engineButton.GetObject().GetTransform().Find("Caption")->GetObject().GetComponent<engine::Text>();
    engineStart->CarControls = panel.root;
    engine::Ref<game::EngineStart> engineRef = engineStart;
    engineButton.OnClick().AddListener([engineRef] {
        if (engineRef) engineRef->ButtonClick();
    });

    engine::Ref<vehicle::CarController> playerRef = &player;
    engine::Ref<game::car> keyboardRef = &keyboard;
    engine::Ref<engine::SceneObject> dashRef = dash;
    engine::Button& switchButton = parts::Button(canvas, "SwitchVehicleButton", "SWITCH", [playerRef, keyboardRef, rigRef, dashRef] {
        if (!playerRef || !keyboardRef || !rigRef) return;
        bool toKeyboard = playerRef->CanControl();
        if (!toKeyboard && keyboardRef->i != 0) {
            // Leave the keyboard car's interior view for the shared chase rig.
            if (keyboardRef->i < static_cast<int>(keyboardRef->cams.size()) &&
                keyboardRef->cams[keyboardRef->i])
                keyboardRef->cams[keyboardRef->i]->SetActive(false);
            keyboardRef->i = 0;
            rigRef->GetObject().SetActive(true);
            if (keyboardRef->hands) keyboardRef->hands->SetActive(false);
        }
        playerRef->SetCanControl(!toKeyboard);
        keyboardRef->controlled = toKeyboard;
        rigRef->SetTarget(toKeyboard ? &keyboardRef->GetObject() : &playerRef->GetObject());
        if (dashRef) dashRef->SetActive(!toKeyboard);
    });
    topRight(switchButton, 2);
    // The keys of the proving ground, drawn by the developer GUI; H hides them.
    scene.CreateObject("KeyLegend")->AddComponent<game::help>();
}

}  // namespace content

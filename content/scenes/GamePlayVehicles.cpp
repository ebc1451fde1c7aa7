#include <string>

#include "content/scenes/GamePlayParts.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/play/ForceField.h"
#include "packages/vehicle/CarController.h"

namespace content::gameplay {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

struct Kit {
    std::shared_ptr<engine::Material> paint, trim, glass, chrome, lamp, tail, tyre, accent;
};

Kit MakeKit(engine::Scene& scene, const Color& paint, const Color& trim) {
    Kit k;
    k.paint = Paint(scene, paint, 0.55f);
    k.trim = Paint(scene, trim, 0.25f);
    k.glass = Paint(scene, {0.12f, 0.2f, 0.3f, 1.0f}, 0.9f);
    k.chrome = Paint(scene, {0.75f, 0.76f, 0.78f, 1.0f}, 0.8f);
    k.lamp = Paint(scene, {1.0f, 0.97f, 0.8f, 1.0f}, 0.9f);
    k.tail = Paint(scene, {0.85f, 0.08f, 0.06f, 1.0f}, 0.8f);
    k.tyre = Paint(scene, {0.08f, 0.08f, 0.09f, 1.0f}, 0.1f);
    k.accent = Paint(scene, {1.0f, 0.55f, 0.05f, 1.0f}, 0.6f);
    return k;
}

SceneObject* Box(SceneObject& parent, const std::string& name, const Vector3& centre, const Vector3& size,
                 const std::shared_ptr<engine::Material>& m, const Quaternion& rotation = Quaternion::Identity()) {
    return Piece(parent, PrimitiveType::Cube, name, centre, size, m, rotation);
}

// Lights, bumpers and mirrors of a body whose nose is at +front and tail at -back, bottom at `floor`.
void Dress(SceneObject& p, const Kit& k, float width, float floor, float front, float back) {
    const float hw = width * 0.5f;
    Box(p, "FrontBumper", {0.0f, floor + 0.12f, front + 0.05f}, {width + 0.04f, 0.24f, 0.12f}, k.trim);
    Box(p, "RearBumper", {0.0f, floor + 0.12f, back - 0.05f}, {width + 0.04f, 0.24f, 0.12f}, k.trim);
    Box(p, "Grille", {0.0f, floor + 0.42f, front + 0.01f}, {width * 0.45f, 0.22f, 0.04f}, k.chrome);
    for (float side : {-1.0f, 1.0f}) {
        Box(p, "HeadLight", {side * (hw - 0.25f), floor + 0.45f, front + 0.02f}, {0.32f, 0.16f, 0.04f}, k.lamp);
        Box(p, "TailLight", {side * (hw - 0.18f), floor + 0.5f, back - 0.02f}, {0.2f, 0.3f, 0.04f}, k.tail);
    }
}

void Mirrors(SceneObject& p, const Kit& k, float width, float y, float z) {
    for (float side : {-1.0f, 1.0f}) {
        Box(p, "MirrorArm", {side * (width * 0.5f + 0.08f), y, z}, {0.16f, 0.04f, 0.04f}, k.trim);
        Box(p, "Mirror", {side * (width * 0.5f + 0.17f), y + 0.02f, z}, {0.05f, 0.22f, 0.14f}, k.trim);
    }
}

// A cab with its windscreen and side windows: `length` long from z0 forward, `height` tall above y0.
void Cab(SceneObject& p, const Kit& k, float width, float y0, float z0, float length, float height) {
    const float hw = width * 0.5f;
    Box(p, "Cab", {0.0f, y0 + height * 0.5f, z0 + length * 0.5f}, {width, height, length}, k.paint);
    Box(p, "Windscreen", {0.0f, y0 + height * 0.62f, z0 + length + 0.01f}, {width - 0.2f, height * 0.42f, 0.03f}, k.glass);
    for (float side : {-1.0f, 1.0f})
        Box(p, "SideWindow", {side * (hw + 0.01f), y0 + height * 0.65f, z0 + length * 0.55f},
            {0.03f, height * 0.36f, length * 0.6f}, k.glass);
    Box(p, "CabRoof", {0.0f, y0 + height + 0.02f, z0 + length * 0.5f}, {width - 0.1f, 0.05f, length - 0.1f}, k.trim);
}

void WheelArches(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    for (float z : {c.wheelBase * 0.5f, -c.wheelBase * 0.5f})
        for (float side : {-1.0f, 1.0f})
            Box(p, "Arch", {side * (c.bodySize.x * 0.5f + 0.01f), floor + 0.2f, z},
                {0.04f, 0.2f, c.wheelRadius * 2.6f}, k.trim);
}

void Van(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    const float w = c.bodySize.x, l = c.bodySize.z, front = l * 0.5f, back = -l * 0.5f;
    Box(p, "Body", {0.0f, floor + 0.55f, 0.0f}, {w, 0.9f, l}, k.paint);
    // Tall load space behind a sloping nose.
    Box(p, "LoadBox", {0.0f, floor + 1.45f, -0.35f}, {w, 0.9f, l - 0.7f}, k.paint);
    Box(p, "Windscreen", {0.0f, floor + 1.3f, front - 0.55f}, {w - 0.16f, 0.7f, 0.05f}, k.glass,
        Quaternion::AngleAxis(-28.0f, Vector3::Right()));
    Box(p, "Bonnet", {0.0f, floor + 1.02f, front - 0.35f}, {w - 0.02f, 0.06f, 0.7f}, k.paint);
    for (float side : {-1.0f, 1.0f}) {
        Box(p, "CabWindow", {side * (w * 0.5f + 0.01f), floor + 1.45f, front - 1.25f}, {0.03f, 0.55f, 0.9f}, k.glass);
        Box(p, "Stripe", {side * (w * 0.5f + 0.01f), floor + 0.75f, -0.4f}, {0.02f, 0.12f, l - 1.6f}, k.accent);
        Box(p, "SlideDoorLine", {side * (w * 0.5f + 0.015f), floor + 1.1f, -0.2f}, {0.02f, 1.2f, 0.03f}, k.trim);
    }
    Box(p, "RearWindow", {0.0f, floor + 1.5f, back - 0.01f}, {w - 0.5f, 0.45f, 0.03f}, k.glass);
    Mirrors(p, k, w, floor + 1.25f, front - 0.9f);
    WheelArches(p, k, c, floor);
    Dress(p, k, w, floor, front, back);
}

void Pickup(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    const float w = c.bodySize.x, l = c.bodySize.z, front = l * 0.5f, back = -l * 0.5f;
    Box(p, "Body", {0.0f, floor + 0.5f, 0.0f}, {w, 0.8f, l}, k.paint);
    Cab(p, k, w, floor + 0.9f, -0.2f, 1.7f, 0.8f);
    Box(p, "Bonnet", {0.0f, floor + 0.92f, front - 0.6f}, {w - 0.02f, 0.05f, 1.2f}, k.paint);
    // The open bed: floor and three low walls.
    const float bedLength = l * 0.5f - 0.2f;
    Box(p, "BedFloor", {0.0f, floor + 0.92f, back + bedLength * 0.5f}, {w - 0.2f, 0.04f, bedLength}, k.trim);
    for (float side : {-1.0f, 1.0f})
        Box(p, "BedSide", {side * (w * 0.5f - 0.05f), floor + 1.12f, back + bedLength * 0.5f}, {0.1f, 0.4f, bedLength}, k.paint);
    Box(p, "Tailgate", {0.0f, floor + 1.12f, back + 0.05f}, {w, 0.4f, 0.1f}, k.paint);
    Box(p, "RollBar", {0.0f, floor + 1.45f, -0.3f}, {w - 0.1f, 0.06f, 0.06f}, k.chrome);
    Mirrors(p, k, w, floor + 1.25f, 1.3f);
    WheelArches(p, k, c, floor);
    Dress(p, k, w, floor, front, back);
}

void BoxTruck(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    const float w = c.bodySize.x, l = c.bodySize.z, front = l * 0.5f, back = -l * 0.5f;
    Box(p, "Frame", {0.0f, floor + 0.35f, 0.0f}, {w - 0.3f, 0.3f, l}, k.trim);
    const float cabLength = 1.8f;
    Box(p, "CabBase", {0.0f, floor + 0.65f, front - cabLength * 0.5f}, {w, 0.8f, cabLength}, k.paint);
    Cab(p, k, w, floor + 1.05f, front - cabLength, cabLength, 1.0f);
    // The cargo box, taller and wider than the cab, white with the company stripe.
    const float boxLength = l - cabLength - 0.2f;
    auto white = Paint(p.GetScene(), {0.93f, 0.93f, 0.95f, 1.0f}, 0.4f);
    Box(p, "Cargo", {0.0f, floor + 1.75f, back + boxLength * 0.5f}, {w + 0.1f, 2.4f, boxLength}, white);
    for (float side : {-1.0f, 1.0f})
        Box(p, "CargoStripe", {side * (w * 0.5f + 0.06f), floor + 1.6f, back + boxLength * 0.5f}, {0.02f, 0.35f, boxLength - 0.4f}, k.paint);
    Box(p, "RollerDoor", {0.0f, floor + 1.7f, back - 0.01f}, {w - 0.2f, 2.1f, 0.03f}, Paint(p.GetScene(), {0.7f, 0.72f, 0.75f, 1.0f}));
    Mirrors(p, k, w, floor + 1.6f, front - 0.5f);
    WheelArches(p, k, c, floor);
    Dress(p, k, w, floor + 0.15f, front, back);
}

void Bus(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    const float w = c.bodySize.x, l = c.bodySize.z, front = l * 0.5f, back = -l * 0.5f;
    Box(p, "Body", {0.0f, floor + 1.25f, 0.0f}, {w, 2.3f, l}, k.paint);
    Box(p, "Skirt", {0.0f, floor + 0.25f, 0.0f}, {w + 0.02f, 0.3f, l - 0.1f}, k.trim);
    Box(p, "Windscreen", {0.0f, floor + 1.55f, front + 0.01f}, {w - 0.2f, 1.3f, 0.03f}, k.glass);
    Box(p, "Destination", {0.0f, floor + 2.2f, front + 0.02f}, {w - 0.5f, 0.25f, 0.03f}, Paint(p.GetScene(), {1.0f, 0.75f, 0.1f, 1.0f}, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        // A row of windows with pillars between them.
        const int windows = 5;
        const float span = l - 1.6f, pane = span / windows;
        for (int i = 0; i < windows; ++i)
            Box(p, "Window", {side * (w * 0.5f + 0.01f), floor + 1.65f, back + 0.5f + pane * (static_cast<float>(i) + 0.5f)},
                {0.03f, 0.8f, pane - 0.15f}, k.glass);
        Box(p, "Stripe", {side * (w * 0.5f + 0.01f), floor + 1.05f, 0.0f}, {0.02f, 0.14f, l - 0.2f}, k.accent);
    }
    Box(p, "Door", {w * 0.5f + 0.015f, floor + 1.1f, front - 0.7f}, {0.03f, 1.8f, 0.9f}, k.glass);
    Box(p, "RoofUnit", {0.0f, floor + 2.5f, -0.5f}, {w - 0.6f, 0.2f, 2.0f}, k.trim);
    Mirrors(p, k, w, floor + 1.9f, front - 0.1f);
    WheelArches(p, k, c, floor);
    Dress(p, k, w, floor, front, back);
}

void TowTruck(SceneObject& p, const Kit& k, const vehicle::ChassisSpec& c, float floor) {
    const float w = c.bodySize.x, l = c.bodySize.z, front = l * 0.5f, back = -l * 0.5f;
    Box(p, "Body", {0.0f, floor + 0.5f, 0.0f}, {w, 0.8f, l}, k.paint);
    Cab(p, k, w, floor + 0.9f, front - 2.6f, 1.7f, 0.95f);
    Box(p, "Bonnet", {0.0f, floor + 0.95f, front - 0.45f}, {w - 0.02f, 0.1f, 0.9f}, k.paint);
    // Light bar, boom and hook.
    Box(p, "LightBar", {0.0f, floor + 1.92f, front - 1.75f}, {w - 0.4f, 0.12f, 0.25f}, k.accent);
    Box(p, "Deck", {0.0f, floor + 0.95f, back + 1.2f}, {w - 0.1f, 0.1f, 2.4f}, k.trim);
    Box(p, "BoomBase", {0.0f, floor + 1.25f, back + 1.4f}, {0.4f, 0.5f, 0.6f}, k.trim);
    Box(p, "Boom", {0.0f, floor + 1.75f, back + 0.7f}, {0.25f, 0.22f, 2.0f}, k.accent,
        Quaternion::AngleAxis(20.0f, Vector3::Right()));
    Box(p, "Cable", {0.0f, floor + 1.35f, back - 0.1f}, {0.04f, 0.7f, 0.04f}, k.chrome);
    Box(p, "Hook", {0.0f, floor + 0.98f, back - 0.1f}, {0.2f, 0.12f, 0.08f}, k.chrome);
    Mirrors(p, k, w, floor + 1.4f, front - 1.0f);
    WheelArches(p, k, c, floor);
    Dress(p, k, w, floor, front, back);
}

// A ball of light round the vehicle and a ring at its feet; both hidden until switched on.
void ForceFieldChildren(SceneObject& root, const vehicle::ChassisSpec& c) {
    auto shield = std::make_shared<engine::Material>("Unlit/Transparent");
    shield->SetColor(Color(0.3f, 0.75f, 1.0f, 0.25f));
    auto ring = std::make_shared<engine::Material>("Unlit/Transparent");
    ring->SetColor(Color(0.5f, 0.9f, 1.0f, 0.5f));
    const float size = c.bodySize.z * 1.15f;
    SceneObject* field = Piece(root, PrimitiveType::Sphere, "ForceFieldObj", {0.0f, 0.4f, 0.0f},
                               {c.bodySize.x * 1.6f, 2.6f, size}, shield);
    SceneObject* impact = Piece(root, PrimitiveType::Cylinder, "ForceFieldImpact", {0.0f, -0.6f, 0.0f},
                                {c.bodySize.x * 1.8f, 0.02f, size * 1.05f}, ring);
    field->SetActive(false);
    impact->SetActive(false);
    auto* ff = root.AddComponent<game::ForceField>();
    ff->ForceFieldObj = field;
    ff->ForceFieldImpact = impact;
}

}  // namespace

void BuildBodyModel(SceneObject& parent, VehicleBody body, const vehicle::ChassisSpec& chassis, const Color& paint,
                    const Color& trim, bool wheels) {
    Kit kit = MakeKit(parent.GetScene(), paint, trim);
    SceneObject* model = parent.GetScene().CreateObject("Model", &parent.GetTransform());
    // The body's underside sits level with the wheel hubs.
    const float floor = -chassis.wheelDrop - 0.1f;
    switch (body) {
        case VehicleBody::Van: Van(*model, kit, chassis, floor); break;
        case VehicleBody::Pickup: Pickup(*model, kit, chassis, floor); break;
        case VehicleBody::BoxTruck: BoxTruck(*model, kit, chassis, floor); break;
        case VehicleBody::Bus: Bus(*model, kit, chassis, floor); break;
        case VehicleBody::TowTruck: TowTruck(*model, kit, chassis, floor); break;
    }
    if (!wheels) return;
    // Wheels of a parked vehicle, at rest on the ground.
    const float hubY = -chassis.wheelDrop - chassis.suspensionDistance * 0.5f;
    for (float z : {chassis.wheelBase * 0.5f, -chassis.wheelBase * 0.5f})
        for (float side : {-1.0f, 1.0f}) {
            Piece(*model, PrimitiveType::Cylinder, "Tyre", {side * chassis.track * 0.5f, hubY, z},
                  {chassis.wheelRadius * 2.0f, 0.13f, chassis.wheelRadius * 2.0f}, kit.tyre,
                  Quaternion::AngleAxis(90.0f, Vector3::Forward()));
            Piece(*model, PrimitiveType::Cylinder, "Hub", {side * (chassis.track * 0.5f + 0.13f), hubY, z},
                  {chassis.wheelRadius * 1.1f, 0.01f, chassis.wheelRadius * 1.1f}, kit.chrome,
                  Quaternion::AngleAxis(90.0f, Vector3::Forward()));
        }
}

SceneObject* BuildVehicle(engine::Scene& scene, const VehicleRecord& record, int index) {
    SceneObject* root = scene.CreateObject(record.Name.empty() ? "Vehicle" + std::to_string(index) : record.Name);
    root->SetTag("Player");
    root->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    vehicle::CarController& car = vehicle::BuildCar(*root, record.Chassis);
    car.SetSetup(record.Setup);
    // The package's plain box gives way to the vehicle's own body; its wheels stay.
    if (engine::Transform* shell = root->GetTransform().Find("BodyModel")) shell->GetObject().SetActive(false);
    BuildBodyModel(*root, record.Body, record.Chassis, record.Paint, record.Trim, false);
    auto tyre = Paint(scene, {0.08f, 0.08f, 0.09f, 1.0f}, 0.1f);
    for (const char* name : {"WheelModelFL", "WheelModelFR", "WheelModelRL", "WheelModelRR"})
        if (engine::Transform* wheel = root->GetTransform().Find(name))
            if (engine::Transform* t = wheel->Find("Tyre"))
                if (auto* r = t->GetObject().GetComponent<engine::MeshRenderer>()) r->SetSharedMaterial(tyre);
    ForceFieldChildren(*root, record.Chassis);
    AddVehicleEffects(*root, record.Chassis);
    return root;
}

}  // namespace content::gameplay

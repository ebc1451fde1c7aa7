#include <string>

#include "content/models/VehicleModels.h"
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
    models::BuildVehicleModel(parent, body, chassis, paint, trim, wheels);
}

SceneObject* BuildVehicle(engine::Scene& scene, const VehicleRecord& record, int index) {
    SceneObject* root = scene.CreateObject(record.Name.empty() ? "Vehicle" + std::to_string(index) : record.Name);
    root->SetTag("Player");
    root->GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    // The package's plain box and cylinders give way to the vehicle's own model; the package still
    // turns and steers its wheels.
    vehicle::ChassisSpec chassis = record.Chassis;
    chassis.models = false;
    vehicle::CarController& car = vehicle::BuildCar(*root, chassis);
    car.SetSetup(record.Setup);
    const models::VehicleModel model =
        models::BuildVehicleModel(*root, record.Body, record.Chassis, record.Paint, record.Trim, true, true);
    for (int i = 0; i < vehicle::kWheelCount; ++i)
        car.SetWheelModel(static_cast<vehicle::WheelPosition>(i), model.wheels[static_cast<size_t>(i)]);
    ForceFieldChildren(*root, record.Chassis);
    AddVehicleEffects(*root, record.Chassis, model.driver);
    // The interior view looks out from just in front of the driver's face, under the cap's brim.
    SceneObject* eyes = scene.CreateObject(kDriverEyesName, &root->GetTransform());
    eyes->GetTransform().SetLocalPosition((model.driver.leftShoulder + model.driver.rightShoulder) * 0.5f +
                                          engine::Vector3(0.0f, 0.2f, 0.18f));
    return root;
}

}  // namespace content::gameplay

/*
 * Builds a four-wheeled vehicle from a spec on an existing root object. BuildChassis adds the
 * physics parts and optional models and returns pointers to them; BuildCar passes those on to a
 * CarController, and CarTemplate wraps BuildCar for later use. All wheel arrays share one index
 * order, which must match WheelPosition.
 */
#include "packages/vehicle/Chassis.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Primitives.h"
#include "packages/vehicle/CarController.h"

namespace vehicle {

namespace {

// Indexed like WheelPosition; the loops below derive front and right from the same index.
constexpr const char* kSuffix[4] = {"FL", "FR", "RL", "RR"};
constexpr float kTyreWidth = 0.25f;

// Returns an empty holder with the tyre as its child. CarController overwrites the holder's pose
// each frame, while the tyre's own rotation and scale stay intact.
engine::SceneObject* WheelModel(engine::SceneObject& root, const std::string& name, float radius) {
    engine::Scene& scene = root.GetScene();
    engine::SceneObject* model = scene.CreateObject(name, &root.GetTransform());
    engine::SceneObject* tyre =
        engine::Primitives::Create(scene, engine::PrimitiveType::Cylinder, "Tyre", &model->GetTransform());
    // The cylinder stands along Y; a wheel turns about its local X.
    tyre->GetTransform().SetLocalRotation(engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Forward()));
    // The cylinder mesh is 1 across and 2 high, so the width is halved and the radius doubled:
    // 0.35 gives a tyre 0.7 m across and 0.25 m wide.
    tyre->GetTransform().SetLocalScale({2.0f * radius, kTyreWidth * 0.5f, 2.0f * radius});
    return model;
}

}  // namespace

ChassisParts BuildChassis(engine::SceneObject& root, const ChassisSpec& spec) {
    engine::Scene& scene = root.GetScene();
    ChassisParts parts;
    root.AddComponent<engine::BoxCollider>()->SetSize(spec.bodySize);
    parts.body = root.AddComponent<engine::Rigidbody>();
    parts.body->SetMass(spec.mass);
    parts.body->SetCenterOfMass(spec.centerOfMass);
    if (spec.models) {
        engine::SceneObject* shell =
            engine::Primitives::Create(scene, engine::PrimitiveType::Cube, "BodyModel", &root.GetTransform());
        shell->GetTransform().SetLocalScale(spec.bodySize);
    }
    for (int i = 0; i < 4; ++i) {
        bool front = i < 2;
        bool right = i % 2 == 1;
        engine::SceneObject* w = scene.CreateObject(std::string("Wheel") + kSuffix[i], &root.GetTransform());
        // Index 1, front right, lands at (0.8, -0.3, 1.4) with the default spec.
        w->GetTransform().SetLocalPosition(
            {(right ? 0.5f : -0.5f) * spec.track, -spec.wheelDrop, (front ? 0.5f : -0.5f) * spec.wheelBase});
        auto* wheel = w->AddComponent<engine::WheelCollider>();
        wheel->SetRadius(spec.wheelRadius);
        wheel->SetSuspensionDistance(spec.suspensionDistance);
        parts.wheels[static_cast<size_t>(i)] = wheel;
        // Models hang from the root rather than from the collider's object, and their entries stay
        // null when models are off.
        if (spec.models)
            parts.wheelModels[static_cast<size_t>(i)] =
                WheelModel(root, std::string("WheelModel") + kSuffix[i], spec.wheelRadius);
    }
    return parts;
}

CarController& BuildCar(engine::SceneObject& root, const ChassisSpec& spec) {
    ChassisParts parts = BuildChassis(root, spec);
    auto* car = root.AddComponent<CarController>();
    for (int i = 0; i < 4; ++i) {
        auto position = static_cast<WheelPosition>(i);
        car->SetWheel(position, parts.wheels[static_cast<size_t>(i)]);
        // May pass null when the spec has no models; CarController then skips that wheel's model.
        car->SetWheelModel(position, parts.wheelModels[static_cast<size_t>(i)]);
    }
    return *car;
}

engine::Template CarTemplate(std::string name, const ChassisSpec& spec) {
    // The spec is captured by value, since the template can run after the caller's spec, or the
    // temporary default one, is gone.
    return engine::Template(std::move(name), [spec](engine::SceneObject& root) { BuildCar(root, spec); });
}

}  // namespace vehicle

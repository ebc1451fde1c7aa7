/*
 * Drives a car from the keyboard by writing motor and brake torque to four wheel colliders. The
 * work is split over two callbacks that share fields: FixedUpdate() measures speed, sets the
 * brakes and works out the drag, while Update() handles the cameras and turns the throttle axis,
 * less that drag, into motor torque. Start() has to run first, as it finds the body and reads the
 * light colour whose alpha HandBrake() later changes. Unset wheels, meshes and lights are skipped.
 */
#include "game/vehicles/car.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

constexpr const char* kTint = "_TintColor";

// Returns the shared material itself, so a tint set on it shows on whatever else draws with that
// material.
std::shared_ptr<engine::Material> MaterialOf(const engine::Ref<engine::SceneObject>& object) {
    if (!object) return nullptr;
    auto* renderer = object->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void car::Start() {
    body_ = GetComponent<engine::Rigidbody>();
    if (!body_) GetLog().Error("car on '" + GetObject().Name() + "' needs a Rigidbody on its object");
    // The marker's local position is relative to its parent, so it gives the right point when the
    // marker sits directly under the body's object.
    if (body_ && centerOfMass) body_->SetCenterOfMass(centerOfMass->GetTransform().LocalPosition());
    if (!backLights.empty()) {
        // The first light's tint serves for all of them; after this only its alpha changes.
        if (auto material = MaterialOf(backLights[0]))
            color = material->GetColor(kTint);
        else
            GetLog().Warning("car on '" + GetObject().Name() + "': the first back light has no material");
    }
    if (steerWheel) rot = steerWheel->GetTransform().LocalRotation();
    SetActive(hands, false);
    // Starts at 1: view 0 stays as the scene has it, matching the initial i of 0.
    for (size_t k = 1; k < cams.size(); ++k) SetActive(cams[k], false);
}

void car::Update() {
    if (!controlled) {
        ReleaseThrottle();
        return;
    }
    throttleApplied_ = true;
    CameraSwitch();
    control();
}

void car::ReleaseThrottle() {
    // The last torque would otherwise stay on the wheels with nobody driving, and with the drag no
    // longer taken off it the car would run away past its top speed. Once, so that whoever drives
    // the wheels next is not overruled.
    if (!throttleApplied_) return;
    throttleApplied_ = false;
    torque = 0.0f;
    for (engine::WheelCollider* w :
         {WheelFrontRight.Get(), WheelFrontLeft.Get(), WheelRearRight.Get(), WheelRearLeft.Get()})
        if (w) w->SetMotorTorque(0.0f);
}

void car::FixedUpdate() {
    if (controlled && body_) {
        // From m/s to km/h: 10 m/s gives 36.
        speed = body_->Velocity().Magnitude() * 3.6f;
        HandBrake();
    }
    // Subtracted from the motor torque in control(), so it is in the same unit. With the default
    // Cdrag, 50 km/h gives 0.2 * 50 * 50 = 500, half of the default maxTorque.
    Fdrag = Cdrag * speed * speed;
    WheelOffset();
    for (const auto& light : backLights)
        if (auto material = MaterialOf(light)) material->SetColor(kTint, color);
}

void car::CameraSwitch() {
    engine::Camera* main = engine::Camera::Main(GetRuntime());
    if (!main) {
        GetLog().Info("please add a camera to the scene with tag 'MainCamera' ");
        return;
    }
    auto& input = GetRuntime().Process<engine::Input>();
    if (input.GetKeyDown(engine::KeyCode::C) && !cams.empty()) {
        // i is public and may hold an index outside cams, so it is brought back in range before
        // use. With three cameras, C then steps 0, 1, 2, 0.
        if (i < 0 || i >= static_cast<int>(cams.size())) i = 0;
        SetActive(cams[static_cast<size_t>(i)], false);
        i = i + 1 >= static_cast<int>(cams.size()) ? 0 : i + 1;
        SetActive(cams[static_cast<size_t>(i)], true);
        SetActive(hands, i == 1);
    }
    if (i == 1 && cams.size() > 1 && cams[1]) {
        const engine::Transform& view = cams[1]->GetTransform();
        main->GetTransform().SetPositionAndRotation(view.Position(), view.Rotation());
    }
}

void car::control() {
    float vertical = GetRuntime().Process<engine::Input>().GetAxis("Vertical");
    torque = maxTorque * vertical;
    // Above 20 km/h the back key adds no reverse torque and only drag slows the car. Speed has no
    // sign, so this also ends the push when reversing faster than that.
    if (vertical < 0.0f && speed > 20.0f) torque = 0.0f;
    // Drag works against the way the car rolls, backwards too; otherwise a car rolling backwards
    // fast would be pushed on by its own drag.
    bool rollingBack = body_ && engine::Vector3::Dot(body_->Velocity(), GetTransform().Forward()) < 0.0f;
    // Full throttle forward at 50 km/h leaves 1000 - 500 = 500 with the defaults; full reverse at
    // 10 km/h gives -1000 + 20 = -980.
    torque -= rollingBack ? -Fdrag : Fdrag;
    if (WheelRearRight) WheelRearRight->SetMotorTorque(torque);
    if (WheelRearLeft) WheelRearLeft->SetMotorTorque(torque);
    if (fourWheelDrive) {
        if (WheelFrontRight) WheelFrontRight->SetMotorTorque(torque);
        if (WheelFrontLeft) WheelFrontLeft->SetMotorTorque(torque);
    }
}

void car::ForDrivenWheels(float motor, float brake) {
    engine::WheelCollider* rear[] = {WheelRearRight.Get(), WheelRearLeft.Get()};
    engine::WheelCollider* front[] = {WheelFrontRight.Get(), WheelFrontLeft.Get()};
    for (engine::WheelCollider* w : rear)
        if (w) {
            w->SetBrakeTorque(brake);
            w->SetMotorTorque(motor);
        }
    if (!fourWheelDrive) return;
    for (engine::WheelCollider* w : front)
        if (w) {
            w->SetBrakeTorque(brake);
            w->SetMotorTorque(motor);
        }
}

void car::HandBrake() {
    auto& input = GetRuntime().Process<engine::Input>();
    // The cast drops the fraction, so 0.9 km/h counts as standing still.
    bool hold =
        input.GetButton("Jump") || (input.GetAxis("Vertical") == 0.0f && static_cast<int>(speed) == 0);
    if (hold) {
        braked = true;
        ForDrivenWheels(0.0f, maxBrakeTorque);
        color.a = 1.0f;
        return;
    }
    braked = false;
    // Clears all four wheels, not just the driven ones: fourWheelDrive may have been switched off
    // since the front pair was braked.
    for (engine::WheelCollider* w :
         {WheelFrontRight.Get(), WheelFrontLeft.Get(), WheelRearRight.Get(), WheelRearLeft.Get()})
        if (w) w->SetBrakeTorque(0.0f);
    color.a = 0.5f;
}

void car::WheelOffset() {
    std::pair<engine::WheelCollider*, engine::SceneObject*> pairs[] = {
        {WheelFrontRight.Get(), wheelFR.Get()},
        {WheelFrontLeft.Get(), wheelFL.Get()},
        {WheelRearRight.Get(), wheelRR.Get()},
        {WheelRearLeft.Get(), wheelRL.Get()},
    };
    for (auto [collider, mesh] : pairs) {
        if (!collider || !mesh) continue;
        engine::Vector3 position;
        engine::Quaternion rotation;
        collider->GetWorldPose(position, rotation);
        mesh->GetTransform().SetPositionAndRotation(position, rotation);
    }
}

}  // namespace game

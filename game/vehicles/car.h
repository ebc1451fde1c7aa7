#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

// A self-contained keyboard car for vehicles the physics package does not drive: throttle against
// a speed-squared drag (top speed about 70.7 km/h with the defaults), a hand brake that also holds
// the car once it is slower than 1 km/h, brake lights, wheel meshes and camera switching with C.
// It turns neither its wheels nor its steering wheel; the steering fields are tuning left in scenes.
class car : public engine::Behaviour {
  public:
    bool controlled = true;
    bool fourWheelDrive = false;
    engine::Ref<engine::SceneObject> centerOfMass;
    engine::Ref<engine::SceneObject> steerWheel;
    float steerAngle = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> cams;
    // Renderers whose material colour "_TintColor" shows the brake.
    std::vector<engine::Ref<engine::SceneObject>> backLights;
    engine::Ref<engine::SceneObject> hands;
    engine::Color color;
    float Cdrag = 0.2f;
    float Fdrag = 0.0f;
    float maxTorque = 1000.0f;
    float maxBrakeTorque = 1000.0f;
    float MaxWheelRotateAngle = 14.0f;
    float lowestSpeedAtSteer = 45.0f;
    float lowSpeedSteerAngle = 32.0f;
    float highSpeedSteerAngle = 1.0f;
    float torque = 0.0f;
    float steerWheelAngle = 0.0f;
    float steerWheelRotateFactor = 1.0f;
    bool braked = false;
    engine::Ref<engine::WheelCollider> WheelFrontRight;
    engine::Ref<engine::WheelCollider> WheelFrontLeft;
    engine::Ref<engine::WheelCollider> WheelRearRight;
    engine::Ref<engine::WheelCollider> WheelRearLeft;
    engine::Ref<engine::SceneObject> wheelFR;
    engine::Ref<engine::SceneObject> wheelFL;
    engine::Ref<engine::SceneObject> wheelRR;
    engine::Ref<engine::SceneObject> wheelRL;
    // km/h.
    float speed = 0.0f;
    float oldAngle = 0.0f;
    float newAngle = 0.0f;
    float timer = 0.0f;
    float angleChangeTimer = 0.0f;
    float steerwheelOffset = 0.0f;
    int i = 0;
    engine::Quaternion rot;
    float currentSteerAngle = 0.0f;

    void Start() override;
    // Camera switching, then throttle; only while controlled. The frame control is lost the motor
    // torque goes to zero and the car coasts.
    void Update() override;
    void FixedUpdate() override;

    // Motor torque from the "Vertical" axis, less the drag, on the driven wheels.
    void control();
    void HandBrake();
    void CameraSwitch();
    // Wheel meshes take their wheel colliders' poses.
    void WheelOffset();
    // The steering wheel of this car does not turn; kept for scenes that bind it.
    void SteerWheelControl() {}

  private:
    void ForDrivenWheels(float motor, float brake);
    void ReleaseThrottle();

    // The throttle has put torque on the wheels since control was last released.
    bool throttleApplied_ = false;
    engine::Ref<engine::Rigidbody> body_;
};

}  // namespace game

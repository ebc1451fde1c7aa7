#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "packages/vehicle/CameraMode.h"

namespace engine {
class SceneObject;
}

namespace vehicle {

// Placement of the rig's views relative to the target; distances in metres, rates per second.
struct CameraRigSetup {
    float chaseDistance = 6.5f;
    float chaseHeight = 2.2f;
    // Where the chase view looks: this high above the target's origin.
    float chaseLookHeight = 0.8f;
    // How quickly the chase view catches up with where it should be.
    float chaseSharpness = 6.0f;
    // In the target's local space.
    engine::Vector3 interiorOffset{-0.35f, 0.75f, 0.1f};
    engine::Vector3 hoodOffset{0.0f, 0.8f, 1.2f};
    float topDownHeight = 18.0f;
    // The cinematic view stands beside the road ahead and watches the car pass; once the car is
    // this far from it, it moves on ahead again.
    float cinematicRange = 40.0f;
    float cinematicSideOffset = 6.0f;
    float cinematicHeight = 1.5f;
};

// Moves a camera (any object; usually the one holding the main Camera) around a vehicle in one of
// the CameraMode views, after the vehicle has moved each frame. The switch counter is the index of
// the current view: ChangeCamera() moves it on by one, and from the last view (or from any value
// past it) back to the first.
class CarCameraRig : public engine::Behaviour {
  public:
    void SetTarget(engine::SceneObject* target);
    engine::SceneObject* Target() const;
    // The object the rig moves; unset, the rig moves its own object.
    void SetCameraObject(engine::SceneObject* camera);
    engine::SceneObject* CameraObject() const;

    CameraRigSetup& Setup() { return setup_; }
    const CameraRigSetup& Setup() const { return setup_; }

    CameraMode Mode() const { return mode_; }
    // Also sets the switch counter to the mode's index.
    void SetMode(CameraMode mode);
    int SwitchCount() const { return switchCount_; }
    // Takes effect with the next ChangeCamera().
    void SetSwitchCount(int count) { switchCount_ = count; }
    void ChangeCamera();

    void LateUpdate() override;

  private:
    engine::Vector3 CinematicSpot() const;

    CameraRigSetup setup_;
    engine::Ref<engine::SceneObject> target_;
    engine::Ref<engine::SceneObject> camera_;
    CameraMode mode_ = CameraMode::Chase;
    int switchCount_ = 0;
    // The chase view starts where it should be instead of flying in from wherever it was.
    bool snapChase_ = true;
    bool hasCinematicSpot_ = false;
    engine::Vector3 cinematicSpot_;
};

}  // namespace vehicle

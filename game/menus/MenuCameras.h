#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The garage camera: orbits its target while the player drags (mouse or finger), with inertia, a
// pitch range, a zoom range, and a pull-in where something stands between target and camera.
class DragMouseOrbitDefault : public engine::Behaviour {
  public:
    static constexpr const char* kTargetTag = "GarageVehicle";
    // The object orbited (its transform is the centre).
    engine::Ref<engine::SceneObject> target;
    float distance = 5.0f;
    float xSpeed = 120.0f, ySpeed = 120.0f;
    float yMinLimit = -20.0f, yMaxLimit = 80.0f;
    float distanceMin = 0.5f, distanceMax = 15.0f;
    float smoothTime = 2.0f;
    int Layermask = ~0;
    float rotationYAxis = 0.0f, rotationXAxis = 0.0f;
    float velocityX = 0.0f, velocityY = 0.0f;
    bool dragging = false;

    void Start() override;
    void LateUpdate() override;
    // Wraps once by 360 beyond +-360, then clamps.
    static float ClampAngle(float angle, float min, float max);
};

// Glides its object toward a pose: each frame it covers min(1, speed x frame time) of what is left,
// so it slows as it arrives. Pointing newTransform at another pose starts the next glide from
// wherever the camera is.
class CamMovement : public engine::Behaviour {
  public:
    // The object whose pose is glided to; none: the camera stays.
    engine::Ref<engine::SceneObject> newTransform;
    // Per second; 0 or less: the camera stays.
    float speed = 2.0f;

    void Update() override;
    // Within `distance` metres and `degrees` of the pose (false without one).
    bool Arrived(float distance = 0.05f, float degrees = 1.0f) const;
};

}  // namespace game

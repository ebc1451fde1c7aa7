#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game {

// A mounted gun (turret): it follows the pointer with smoothing and, when the primary pointer goes
// down, fires a laser bullet from its nozzle at whatever its forward ray hits.
class UserControl : public engine::Behaviour {
  public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    // (minimum, maximum) yaw and pitch, degrees; copied into the limits below on creation.
    engine::Vector2 _maxX;
    engine::Vector2 _maxY;
    // Its root should carry a LaserBullet.
    engine::Template _bullet;
    engine::Ref<engine::SceneObject> _gunNozzle;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    // Accumulated and never clamped: past a limit the pointer must come back the overshoot first.
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    std::vector<float> rotArrayX;
    std::vector<float> rotArrayY;
    float rotAverageX = 0.0f;
    float rotAverageY = 0.0f;
    // The average runs over at most frameCounter - 1 recent values.
    float frameCounter = 20.0f;
    engine::Quaternion originalRotation;
    engine::Vector3 targetPoint;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The remainder of angle / 360 (keeping angle's sign), clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

  private:
    float Follow(float& accumulated, std::vector<float>& window, float movement, float min, float max) const;
    bool PrimaryPointerDown() const;
    void Fire();
};

}  // namespace game

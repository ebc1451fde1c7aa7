/*
 * Aims a gun by summing pointer movement per axis, averaging the recent sums and clamping the
 * result, then builds the rotation from the one captured in Start. A press fires after the
 * rotation is set, so the ray already uses this frame's aim. The bullet starts at the nozzle,
 * while the ray starts at this object.
 */
#include "game/vehicles/UserControl.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/vehicles/LaserBullet.h"

namespace game {

float UserControl::ClampAngle(float angle, float min, float max) {
    // fmod keeps the sign: with limits of -60 and 60, 370 becomes 10, -370 becomes -10 and 100 is
    // cut to 60.
    return engine::Mathf::Clamp(std::fmod(angle, 360.0f), min, max);
}

void UserControl::Awake() {
    // Overwrites the limits, so values given to the four fields before this point are lost; _maxX
    // and _maxY are the ones to set.
    minimumX = _maxX.x;
    maximumX = _maxX.y;
    minimumY = _maxY.x;
    maximumY = _maxY.y;
}

void UserControl::Start() {
    originalRotation = GetTransform().LocalRotation();
}

float UserControl::Follow(float& accumulated, std::vector<float>& window, float movement, float min,
                          float max) const {
    // The window holds running totals, not single movements, so the average trails the pointer and
    // catches up once it rests.
    accumulated += movement;
    window.push_back(accumulated);
    // With frameCounter at 20, the push that makes 20 entries drops the oldest, leaving 19. At 1
    // or less each new entry is removed at once, and the empty window makes the raw total the
    // result.
    if (static_cast<float>(window.size()) >= frameCounter) window.erase(window.begin());
    float sum = 0.0f;
    for (float v : window) sum += v;
    float average = window.empty() ? accumulated : sum / static_cast<float>(window.size());
    return ClampAngle(average, min, max);
}

void UserControl::Update() {
    auto& input = GetRuntime().Process<engine::Input>();
    bool yaw = axes == RotationAxes::MouseXAndY || axes == RotationAxes::MouseX;
    bool pitch = axes == RotationAxes::MouseXAndY || axes == RotationAxes::MouseY;
    // Starting from the captured rotation each frame keeps the angles absolute; starting from the
    // current one would add them up again and again. An axis that is switched off contributes
    // nothing.
    engine::Quaternion rotation = originalRotation;
    if (yaw) {
        rotAverageX =
            Follow(rotationX, rotArrayX, input.GetAxis("Mouse X") * sensitivityX, minimumX, maximumX);
        rotation = rotation * engine::Quaternion::AngleAxis(rotAverageX, engine::Vector3::Up());
    }
    if (pitch) {
        rotAverageY =
            Follow(rotationY, rotArrayY, input.GetAxis("Mouse Y") * sensitivityY, minimumY, maximumY);
        // Multiplied after the yaw, so the pitch turns about the already yawed sideways axis.
        rotation = rotation * engine::Quaternion::AngleAxis(rotAverageY, engine::Vector3::Left());
    }
    GetTransform().SetLocalRotation(rotation);
    if (PrimaryPointerDown()) Fire();
}

bool UserControl::PrimaryPointerDown() const {
    auto& input = GetRuntime().Process<engine::Input>();
    if (input.GetMouseButtonDown(0)) return true;
    // Every touch is checked, so a second finger going down fires even while the first is held.
    for (int k = 0; k < input.TouchCount(); ++k)
        if (input.GetTouch(k).phase == engine::TouchPhase::Began) return true;
    return false;
}

void UserControl::Fire() {
    engine::RaycastHit hit;
    if (GetRuntime().Process<engine::Physics>().Raycast(GetTransform().Position(), GetTransform().Forward(),
                                                        hit))
        targetPoint = hit.point;
    if (!_bullet) {
        GetLog().Error("UserControl on '" + GetObject().Name() + "' has no bullet template; nothing fired");
        return;
    }
    if (!_gunNozzle) {
        GetLog().Error("UserControl on '" + GetObject().Name() + "' has no gun nozzle; nothing fired");
        return;
    }
    const engine::Transform& nozzle = _gunNozzle->GetTransform();
    engine::SceneObject* bullet = GetScene().Instantiate(_bullet, nozzle.Position(), nozzle.Rotation());
    // The bullet exists by now, so a template without a LaserBullet still leaves an object in the
    // scene, only without a target.
    if (auto* laser = bullet->GetComponent<LaserBullet>())
        laser->GetPoint(targetPoint);
    else
        GetLog().Error("UserControl on '" + GetObject().Name() + "': bullet '" + _bullet.Name() +
                       "' has no LaserBullet; it will not fly");
}

}  // namespace game

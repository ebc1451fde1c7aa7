/*
 * Moves the menu's cameras in two ways: an orbit around a target turned by dragging, and a glide
 * towards a given pose. The orbit turns drags into velocities, adds these to its angles, places
 * the camera from angles and distance, then lets the velocities die away. The glide can be polled
 * through Arrived.
 */
#include "game/menus/MenuCameras.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {
// Keeps the camera this far in front of whatever pulled it in, so it never sits inside a wall.
constexpr float kWallMargin = 0.2f;
}  // namespace

// Takes off one turn at most before clamping: 370 becomes 10 and -365 becomes -5.
float DragMouseOrbitDefault::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void DragMouseOrbitDefault::Start() {
    const engine::Vector3 angles = GetTransform().Rotation().EulerAngles();
    rotationYAxis = angles.y;
    // A pitch of 350 becomes -10, so that limits on either side of 0 apply to it.
    rotationXAxis = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
    if (auto* body = GetObject().GetComponent<engine::Rigidbody>()) body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
}

void DragMouseOrbitDefault::LateUpdate() {
    engine::Runtime& runtime = GetRuntime();
    // The lookup repeats each frame until a target is found, and orbiting begins on the frame
    // after.
    if (!target) {
        target = runtime.FindWithTag(kTargetTag);
        return;
    }
    auto& input = runtime.Process<engine::Input>();
    const bool uiSelected = engine::EventSystem::Of(runtime).CurrentSelectedGameObject() != nullptr;
    // Only a press seen here starts a drag, so one made while a widget is selected does not turn
    // the camera.
    if (!uiSelected) {
        if (input.GetMouseButtonDown(0)) {
            dragging = true;
        } else if (input.GetMouseButtonUp(0)) {
            dragging = false;
        } else if (input.GetMouseButton(0) && dragging) {
            velocityX += xSpeed * input.GetAxis("Mouse X") * distance * 0.02f;
            velocityY += ySpeed * input.GetAxis("Mouse Y") * 0.02f;
        }
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    const engine::Quaternion rotation = engine::Quaternion::Euler(rotationXAxis, rotationYAxis, 0.0f);
    distance = std::clamp(distance - 5.0f * input.GetAxis("Mouse ScrollWheel"), distanceMin, distanceMax);

    // A wall between the vehicle and the camera brings the camera in front of it.
    const engine::Vector3 centre = target->GetTransform().Position();
    const engine::Vector3 wanted = centre + rotation * engine::Vector3(0.0f, 0.0f, -distance);
    engine::RaycastHit hit;
    // distance keeps the chosen zoom and only shown shrinks, so the camera moves back out once the
    // wall is gone. With distance 5 and a hit at 3, shown is 2.8, if distanceMin allows it.
    float shown = distance;
    if (runtime.Process<engine::Physics>().Linecast(centre, wanted, hit, Layermask) &&
        hit.object.Get() != target.Get())
        shown = std::max(distanceMin, hit.distance - kWallMargin);
    GetTransform().SetRotation(rotation);
    GetTransform().SetPosition(centre + rotation * engine::Vector3(0.0f, 0.0f, -shown));

    // Capping settle at 1 keeps a long frame from reversing the velocity.
    const float settle = std::min(1.0f, Clock().DeltaTime() * smoothTime);
    velocityX += (0.0f - velocityX) * settle;
    velocityY += (0.0f - velocityY) * settle;
}

bool CamMovement::Arrived(float distance, float degrees) const {
    if (!newTransform) return false;
    const engine::Transform& me = GetObject().GetTransform();
    const engine::Transform& pose = newTransform->GetTransform();
    return engine::Vector3::Distance(me.Position(), pose.Position()) <= distance &&
           engine::Quaternion::Angle(me.Rotation(), pose.Rotation()) <= degrees;
}

// Closes a share of the remaining gap each frame, so the move slows near the pose; a t of 1 lands
// on it.
void CamMovement::Update() {
    if (!newTransform || speed <= 0.0f) return;
    const float t = std::min(1.0f, speed * Clock().DeltaTime());
    engine::Transform& me = GetTransform();
    me.SetPosition(me.Position() + (newTransform->GetTransform().Position() - me.Position()) * t);
    me.SetRotation(engine::Quaternion::Slerp(me.Rotation(), newTransform->GetTransform().Rotation(), t));
}

}  // namespace game

/*
 * Places a camera relative to a target vehicle once per frame. The setters only record what to
 * follow and how; LateUpdate reads that state, works out one position and rotation for the current
 * mode and writes them to the camera. Two things carry over between frames: whether the chase view
 * must jump to its place, and the spot where the cinematic view stands. A new target or a
 * different mode resets both, so no view continues from a stale position.
 */
#include "packages/vehicle/CarCameraRig.h"

#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace vehicle {

namespace {

// The target's heading on the ground plane; the world's forward while its nose points straight up
// or down.
engine::Vector3 FlatForward(const engine::Transform& t) {
    engine::Vector3 f = t.Forward();
    f.y = 0.0f;
    // Tested before normalizing, since a vector with almost no length has no usable direction.
    if (f.SqrMagnitude() < 1e-6f) return engine::Vector3::Forward();
    return f.Normalized();
}

}  // namespace

void CarCameraRig::SetTarget(engine::SceneObject* target) {
    target_ = target;
    snapChase_ = true;
    hasCinematicSpot_ = false;
}

engine::SceneObject* CarCameraRig::Target() const {
    return target_.Get();
}

void CarCameraRig::SetCameraObject(engine::SceneObject* camera) {
    camera_ = camera;
    snapChase_ = true;
}

engine::SceneObject* CarCameraRig::CameraObject() const {
    return camera_.Get();
}

void CarCameraRig::SetMode(CameraMode mode) {
    // Only a real change resets the views, so setting the same mode every frame keeps the chase
    // smoothing and the cinematic spot.
    if (mode != mode_) {
        snapChase_ = true;
        hasCinematicSpot_ = false;
    }
    mode_ = mode;
    switchCount_ = static_cast<int>(mode);
}

void CarCameraRig::ChangeCamera() {
    int next = switchCount_ + 1;
    // The counter may hold any number set from outside, so both ends are checked: 4 gives 5, which
    // wraps to 0, and -3 gives -2, which also becomes 0.
    if (next < 0 || next >= kCameraModeCount) next = 0;
    SetMode(static_cast<CameraMode>(next));
}

// Uses the target without a null check; LateUpdate calls it only after making sure there is one.
engine::Vector3 CarCameraRig::CinematicSpot() const {
    const engine::Transform& t = target_->GetTransform();
    engine::Vector3 heading = FlatForward(t);
    // Ahead along the way it is moving, when it moves.
    if (auto* body = target_->GetComponent<engine::Rigidbody>()) {
        engine::Vector3 v = body->Velocity();
        v.y = 0.0f;
        // Compares squared speed, so below 1 m/s the car's own heading is used instead of a
        // jittery direction.
        if (v.SqrMagnitude() > 1.0f) heading = v.Normalized();
    }
    engine::Vector3 side = engine::Vector3::Cross(engine::Vector3::Up(), heading);
    // Standing at 0.7 of the range keeps the new spot inside the limit that triggers a move. With
    // the defaults it is 28 m ahead, 6 m aside and 1.5 m up, about 28.7 m away against a limit of
    // 40.
    return t.Position() + heading * (setup_.cinematicRange * 0.7f) + side * setup_.cinematicSideOffset +
           engine::Vector3::Up() * setup_.cinematicHeight;
}

void CarCameraRig::LateUpdate() {
    engine::SceneObject* target = target_.Get();
    if (!target) return;
    engine::Transform& cam = camera_ ? camera_->GetTransform() : GetTransform();
    const engine::Transform& t = target->GetTransform();
    engine::Vector3 position;
    engine::Quaternion rotation;
    switch (mode_) {
        case CameraMode::Chase: {
            engine::Vector3 heading = FlatForward(t);
            engine::Vector3 wanted =
                t.Position() - heading * setup_.chaseDistance + engine::Vector3::Up() * setup_.chaseHeight;
            // The exponential makes the catch-up independent of frame rate. With sharpness 6 and a
            // frame of 1/60 s, the camera covers about 9.5% of the remaining gap.
            float blend = 1.0f - std::exp(-setup_.chaseSharpness * Clock().DeltaTime());
            position = snapChase_ ? wanted : engine::Vector3::Lerp(cam.Position(), wanted, blend);
            snapChase_ = false;
            // Aimed from the blended position, so the car stays centred even while the camera lags
            // behind.
            engine::Vector3 look = t.Position() + engine::Vector3::Up() * setup_.chaseLookHeight - position;
            rotation = look.SqrMagnitude() > 1e-6f ? engine::Quaternion::LookRotation(look) : cam.Rotation();
            break;
        }
        case CameraMode::Interior:
            position = t.TransformPoint(setup_.interiorOffset);
            rotation = t.Rotation();
            break;
        case CameraMode::Hood:
            position = t.TransformPoint(setup_.hoodOffset);
            rotation = t.Rotation();
            break;
        case CameraMode::TopDown: {
            engine::Vector3 heading = FlatForward(t);
            position = t.Position() + engine::Vector3::Up() * setup_.topDownHeight;
            // The view direction is vertical, so world up cannot orient it; the heading serves as
            // up and the car points to the top of the screen.
            rotation = engine::Quaternion::LookRotation(engine::Vector3::Down(), heading);
            break;
        }
        case CameraMode::Cinematic: {
            if (!hasCinematicSpot_ ||
                engine::Vector3::Distance(cinematicSpot_, t.Position()) > setup_.cinematicRange) {
                cinematicSpot_ = CinematicSpot();
                hasCinematicSpot_ = true;
            }
            position = cinematicSpot_;
            engine::Vector3 look = t.Position() - position;
            rotation = look.SqrMagnitude() > 1e-6f ? engine::Quaternion::LookRotation(look) : cam.Rotation();
            break;
        }
    }
    cam.SetPositionAndRotation(position, rotation);
}

}  // namespace vehicle

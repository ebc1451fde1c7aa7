#pragma once

namespace vehicle {

// The views of CarCameraRig, in the order ChangeCamera() steps through them.
enum class CameraMode {
    Chase = 0,
    Interior = 1,
    Hood = 2,
    TopDown = 3,
    Cinematic = 4,
};

inline constexpr int kCameraModeCount = 5;

}  // namespace vehicle

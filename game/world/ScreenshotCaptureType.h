#pragma once

#include <cstdint>

namespace game {

// What the screenshot rig's F key captures.
enum class ScreenshotCaptureType : int32_t {
    Everything = 0,  // the whole screen, every camera
    CameraOnly = 1,
    CameraOnlyTransparent = 2,
    // Kept for scenes made for the high-definition pipeline: advances the image number, writes nothing.
    HDRPCameraOnlyTransparent = 3,
};

}  // namespace game

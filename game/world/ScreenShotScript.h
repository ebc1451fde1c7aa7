#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/world/RotationAxes.h"
#include "game/world/ScreenshotCaptureType.h"

namespace engine {
class Texture2D;
}

namespace game {

// A developer rig on a camera: flies it with w, s, a, d, the mouse and the wheel (when AllowMovement),
// pauses and resumes time with P, writes a numbered PNG with F, and with I / O starts and stops a frame
// sequence that stops time after each 1 / VideoRecordingFPS seconds of play and shoots one frame.
//
// Files are named ImagePrefix + number + ".png" in the persistent data folder; the number of the last
// one is kept under "ImageName", so numbering continues across runs. A sequence does not restart time
// by itself: after each shot time stays stopped until something resumes it (key P twice, for example).
// I and O act in the physics step, so while time is stopped they wait until it runs again.
class ScreenShotScript : public engine::Behaviour {
  public:
    static constexpr const char* kImageNameKey = "ImageName";

    ScreenshotCaptureType CaptureType = ScreenshotCaptureType::Everything;
    std::string ImagePrefix = "Image ";
    // Number of the last image written.
    int32_t imageName = 0;
    // Size multiplier of the images (1..8).
    int32_t resolutionX = 4;

    // Seconds since the last sequence shot.
    float CurrentTime = 0.0f;
    bool TakingScreenShots = false;
    bool VideoRecording = false;
    // Shots per second of play time in a sequence.
    float VideoRecordingFPS = 12.0f;
    bool StartRecording = false;
    bool inScreenShot = false;
    bool paused = false;

    bool AllowMovement = false;
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    // Pitch limits in degrees.
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    // Current pitch.
    float rotationY = 0.0f;
    // Units per second.
    float MoveSpeed = 20.0f;
    float ZoomAmount = 0.0f;
    float MaxZoom = 1e8f;
    float ZoomSpeed = 10.0f;
    // Locks the mouse cursor (hidden, held in the window) for mouse-look, checked every physics step.
    bool LockCurser = false;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // The whole screen, every camera, written at the end of this frame at resolutionX times its size.
    void TakeScreenShot();
    // This object's camera alone, as an opaque RGB image.
    void TakeScreenShotCamera();
    // This object's camera alone; what differs fully between a black and a white background is transparent.
    void TakeScreenShotCameraTransparent();
    // Advances the image number only.
    void TakeScreenShotHDRPCameraTransparent();
    void MoveCamera();

  private:
    // The start every shot shares: numbering, log line and the file to write; nullopt when the prefix
    // would put the file outside the persistent data folder.
    std::optional<std::filesystem::path> BeginShot(const char* logLine);
    int SizeMultiplier();

    // I and O releases seen in a frame without a physics step, applied by the next step: at frame rates
    // above the physics rate some frames have no step, and a release read only there would be lost.
    bool startPending_ = false;
    bool stopPending_ = false;
    int64_t lastStepFrame_ = -1;
    void WritePng(const std::filesystem::path& path, const engine::Texture2D& image);
};

}  // namespace game

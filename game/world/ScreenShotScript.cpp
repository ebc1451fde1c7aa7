/*
 * Runs the rig from two callbacks: the physics step turns key releases into the recording state,
 * and the frame update moves the camera, takes single shots, toggles pause and paces the sequence.
 * Each shot begins in BeginShot, which advances and stores the number before an image exists, so a
 * failed shot still uses one up. The two working camera captures render off screen, read the
 * pixels back and pass them to WritePng, while the whole-screen capture is left to the engine.
 * Start has to load the stored number before the first shot, or numbering would not continue from
 * the last run.
 */
#include "game/world/ScreenShotScript.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/store/KeyValueStore.h"
#include "game/world/LogNumber.h"

namespace game {

using engine::KeyCode;
using engine::Vector3;

namespace {
// The sequence shot is scheduled under this name, and CancelInvoke needs the same text to withdraw
// it.
constexpr const char* kSequenceShotKey = "TakeScreenShot";
// Pixel count grows with the square of the multiplier: 8 already means 64 times the screen's
// pixels.
constexpr int kMaxSizeMultiplier = 8;

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

// Inside `folder`, or nullopt: scene text must not be able to write anywhere else on the device.
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::string& name) {
    const std::filesystem::path relative(name);
    // Appending a rooted path with / can replace `folder` altogether, so such names are refused
    // before the join.
    if (name.empty() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    // Compares whole path components: "a/../b" is refused even though it would stay inside, while
    // "shot..1" passes.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return folder / relative;
}
}  // namespace

void ScreenShotScript::Start() {
    // With nothing stored the count starts at 0, so the first image gets number 1.
    imageName = Store().GetInt(kImageNameKey, 0);
}

void ScreenShotScript::FixedUpdate() {
    auto& input = GetRuntime().Process<engine::Input>();
    input.SetCursorLocked(LockCurser);
    // Tells Update that a step has already read this frame's key releases, so it does not queue
    // them a second time.
    lastStepFrame_ = Clock().FrameCount();
    if (input.GetKeyUp(KeyCode::I) || startPending_) StartRecording = true;
    // Handled after the start, so when both releases are waiting the stop wins. A shot that is
    // scheduled but has not run is withdrawn as well.
    if (input.GetKeyUp(KeyCode::O) || stopPending_) {
        StartRecording = false;
        CancelInvoke(kSequenceShotKey);
    }
    startPending_ = stopPending_ = false;
    TakingScreenShots = StartRecording;
    // Repeated in every step outside a recording, so another time scale set elsewhere goes back to
    // 1. A pause lasts because no step runs while time is stopped.
    if (!StartRecording) Clock().SetTimeScale(1.0f);
}

void ScreenShotScript::Update() {
    auto& input = GetRuntime().Process<engine::Input>();
    if (lastStepFrame_ != Clock().FrameCount()) {
        // Or-ing keeps a release from an earlier frame without a step until FixedUpdate clears it.
        startPending_ = startPending_ || input.GetKeyUp(KeyCode::I);
        stopPending_ = stopPending_ || input.GetKeyUp(KeyCode::O);
    }
    if (AllowMovement) MoveCamera();

    if (input.GetKeyUp(KeyCode::F)) {
        switch (CaptureType) {
            case ScreenshotCaptureType::Everything:
                TakeScreenShot();
                break;
            case ScreenshotCaptureType::CameraOnlyTransparent:
                TakeScreenShotCameraTransparent();
                break;
            case ScreenshotCaptureType::CameraOnly:
                TakeScreenShotCamera();
                break;
            case ScreenshotCaptureType::HDRPCameraOnlyTransparent:
                TakeScreenShotHDRPCameraTransparent();
                break;
        }
    }

    if (input.GetKeyUp(KeyCode::P)) {
        // `paused` follows this key alone. When a sequence shot has stopped time it is normally
        // still false, so the first release only sets it and the second restarts time.
        if (paused) {
            paused = false;
            Clock().SetTimeScale(1.0f);
            GetLog().Info("Resume");
        } else {
            GetLog().Info("Pause");
            paused = true;
            Clock().SetTimeScale(0.0f);
        }
    }

    if (TakingScreenShots) {
        CurrentTime += Clock().DeltaTime();
        GetLog().Info("Current time" + LogNumber(CurrentTime));
        // At 12 shots a second the limit is about 0.083 s: frames of 0.02 s add up to 0.08 after
        // four and 0.10 after five, so the fifth one shoots. The surplus is dropped, not carried
        // into the next interval.
        if (CurrentTime > 1.0f / VideoRecordingFPS) {
            CurrentTime = 0.0f;
            // Time stays stopped while the shot is taken and until someone resumes it.
            Clock().SetTimeScale(0.0f);
            Invoke(
                kSequenceShotKey, [this] { TakeScreenShot(); }, 0.0f);
        }
    }

    // BeginShot raises the flag. A shot taken with F above is cleared in this same call, a
    // scheduled one by the next Update that gets here.
    if (inScreenShot) {
        GetLog().Info("Out of Screen Shot");
        inScreenShot = false;
    }
}

std::optional<std::filesystem::path> ScreenShotScript::BeginShot(const char* logLine) {
    inScreenShot = true;
    GetLog().Info(logLine);
    // Stored before the name is checked, so a refused prefix also uses up a number.
    ++imageName;
    Store().SetInt(kImageNameKey, imageName);
    const std::string fileName = ImagePrefix + std::to_string(imageName) + ".png";

    engine::ApplicationPaths& paths = GetRuntime().Paths();
    auto file = InsideFolder(paths.PersistentDataFolder(), fileName);
    if (!file) {
        GetLog().Error("Screenshot file name '" + fileName +
                       "' leaves the persistent data folder; no image written");
        return std::nullopt;
    }
    paths.EnsurePersistentDataFolder(GetLog());
    std::error_code error;
    // Needed when the prefix names a subfolder, as "trip/Image " does. A failure is put in `error`
    // instead of being thrown.
    std::filesystem::create_directories(file->parent_path(), error);
    return file;
}

int ScreenShotScript::SizeMultiplier() {
    // 0 becomes 1 and 12 becomes 8. The field itself is left as it was, so the warning comes back
    // with each shot that asks for the size.
    const int clamped = std::clamp(resolutionX, 1, kMaxSizeMultiplier);
    if (clamped != resolutionX)
        GetLog().Warning("Screenshot size multiplier " + std::to_string(resolutionX) + " is outside 1.." +
                         std::to_string(kMaxSizeMultiplier) + "; using " + std::to_string(clamped));
    return clamped;
}

void ScreenShotScript::WritePng(const std::filesystem::path& path, const engine::Texture2D& image) {
    std::string error;
    if (engine::ImageCodec::WriteFile(path, image, &error))
        GetLog().Info("Screenshot saved to " + path.string());
    else
        GetLog().Error("Could not save the screenshot " + path.string() + ": " + error);
}

void ScreenShotScript::TakeScreenShot() {
    auto file = BeginShot("Taking Screen Shot");
    GetLog().Info("Capturing Screen Shot");
    // A refused name skips only the capture; the log lines around it still appear.
    if (file) engine::ScreenCapture::CaptureScreenshot(GetRuntime(), *file, SizeMultiplier());
    GetLog().Info("Done Screen Shot Capture");
}

void ScreenShotScript::TakeScreenShotCamera() {
    auto file = BeginShot("Taking Screen Shot");
    if (!file) return;
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        GetLog().Error("ScreenShotScript on '" + Name() + "' has no camera; no image written");
        return;
    }
    engine::Renderer& renderer = engine::Renderer::Of(GetRuntime());
    const int k = SizeMultiplier();
    auto target =
        std::make_shared<engine::RenderTexture>(renderer.ScreenWidth() * k, renderer.ScreenHeight() * k, 24);
    // The camera may already draw into a texture, so its target is kept and put back before the
    // result is checked, which covers the failure path too.
    auto previousTarget = camera->TargetTexture();
    camera->SetTargetTexture(target);
    camera->Render();
    auto picture = renderer.ReadPixels(*target);
    camera->SetTargetTexture(previousTarget);
    if (!picture) {
        GetLog().Error("Could not save the screenshot " + file->string() + ": nothing was rendered");
        return;
    }
    // An RGB picture: whatever alpha the shaders left behind is not part of it.
    std::vector<uint8_t> pixels = picture->Pixels();
    // Pixels are four bytes each with alpha last, so alpha sits at 3, 7, 11 and so on.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    WritePng(*file, engine::Texture2D(file->stem().string(), picture->Width(), picture->Height(),
                                      std::move(pixels)));
}

void ScreenShotScript::TakeScreenShotCameraTransparent() {
    auto file = BeginShot("Taking Screen Shot");
    if (!file) return;
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        GetLog().Error("ScreenShotScript on '" + Name() + "' has no camera; no image written");
        return;
    }
    engine::Renderer& renderer = engine::Renderer::Of(GetRuntime());
    const int k = SizeMultiplier();
    const int width = renderer.ScreenWidth() * k, height = renderer.ScreenHeight() * k;

    // All three settings are changed below and must be saved before the first change.
    auto previousTarget = camera->TargetTexture();
    const engine::CameraClearFlags previousClear = camera->ClearFlags();
    const engine::Color previousBackground = camera->BackgroundColor();
    auto target = engine::RenderTexture::GetTemporary(GetRuntime(), width, height, 24);
    camera->SetTargetTexture(target);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::Black());
    camera->Render();
    // Both renders share one target, so the black picture has to be read back before the white one
    // overwrites it.
    auto onBlack = renderer.ReadPixels(*target);
    camera->SetBackgroundColor(engine::Color::White());
    camera->Render();
    auto onWhite = renderer.ReadPixels(*target);
    // The background too: the two renders would otherwise leave the camera clearing to white.
    camera->SetBackgroundColor(previousBackground);
    camera->SetClearFlags(previousClear);
    // The camera has to let go of the temporary target before that is released.
    camera->SetTargetTexture(previousTarget);
    engine::RenderTexture::ReleaseTemporary(GetRuntime(), target);

    // The loop below indexes both pictures by the size of the black one, so unequal sizes must
    // stop here.
    if (!onBlack || !onWhite || onBlack->Pixels().size() != onWhite->Pixels().size()) {
        GetLog().Error("Could not save the screenshot " + file->string() + ": nothing was rendered");
        return;
    }
    // A pixel showing a fraction a of a surface over background g reads a*c + (1-a)*g; the red channels
    // on black and on white differ by exactly 1 - a.
    const std::vector<uint8_t>& black = onBlack->Pixels();
    const std::vector<uint8_t>& white = onWhite->Pixels();
    std::vector<uint8_t> result(black.size());
    for (size_t i = 0; i + 3 < black.size(); i += 4) {
        // Red 102 on black and 204 on white give a = 0.4 - 0.8 + 1 = 0.6, and the surface's own
        // red is 0.4 / 0.6, or 170. An opaque pixel reads the same twice and gets a = 1.
        const float a = black[i] / 255.0f - white[i] / 255.0f + 1.0f;
        engine::Color color(0.0f, 0.0f, 0.0f, a);
        // Bare background reads 0 and 255, so a is 0; it stays clear black and the division by
        // zero is avoided.
        if (a != 0.0f)
            color =
                engine::Color(black[i] / 255.0f / a, black[i + 1] / 255.0f / a, black[i + 2] / 255.0f / a, a);
        const engine::Color32 out(color);
        result[i] = out.r;
        result[i + 1] = out.g;
        result[i + 2] = out.b;
        result[i + 3] = out.a;
    }
    WritePng(*file, engine::Texture2D(file->stem().string(), width, height, std::move(result)));
}

void ScreenShotScript::TakeScreenShotHDRPCameraTransparent() {
    // The returned path is dropped: numbering, logging and folder creation still happen, but no
    // camera is touched.
    BeginShot("Taking Screen Shot HDRP");
}

void ScreenShotScript::MoveCamera() {
    auto& input = GetRuntime().Process<engine::Input>();
    engine::Transform& t = GetTransform();
    // Held keys add up: W with D moves about 1.41 times as fast as W alone, and opposite keys
    // cancel out.
    const float step = MoveSpeed * Clock().DeltaTime();
    if (input.GetKey(KeyCode::W)) t.Translate(Vector3::Forward() * step, engine::Space::Self);
    if (input.GetKey(KeyCode::S)) t.Translate(Vector3::Back() * step, engine::Space::Self);
    if (input.GetKey(KeyCode::A)) t.Translate(Vector3::Left() * step, engine::Space::Self);
    if (input.GetKey(KeyCode::D)) t.Translate(Vector3::Right() * step, engine::Space::Self);

    const float mouseX = input.GetAxis("Mouse X"), mouseY = input.GetAxis("Mouse Y");
    switch (axes) {
        case RotationAxes::MouseXAndY: {
            const float yaw = t.LocalEulerAngles().y + mouseX * sensitivityX;
            // Pitch is accumulated in rotationY instead of being read back from the transform, so
            // the limits apply to one continuous number. From 50, a mouse move of 1 at sensitivity
            // 15 gives 65, held at 60 and applied as -60 about x. minimumY must not exceed
            // maximumY, as std::clamp requires.
            rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
            t.SetLocalEulerAngles(Vector3(-rotationY, yaw, 0.0f));
            break;
        }
        case RotationAxes::MouseX:
            t.Rotate(Vector3(0.0f, mouseX * sensitivityX, 0.0f));
            break;
        case RotationAxes::MouseY:
            rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
            t.SetLocalEulerAngles(Vector3(-rotationY, t.LocalEulerAngles().y, 0.0f));
            break;
    }

    const float wheel = input.GetAxis("Mouse ScrollWheel");
    GetLog().Info("Zoom Value " + LogNumber(wheel));
    if (wheel == 0.0f) return;
    // MaxZoom must not be negative, or the clamp bounds would cross.
    ZoomAmount = std::clamp(ZoomAmount + wheel, -MaxZoom, MaxZoom);
    // The room left is measured after ZoomAmount has moved. With MaxZoom 1, a wheel step of 0.3
    // from 0.5 gives 0.8 and leaves 0.2, so at ZoomSpeed 10 the camera moves 2 units; a step that
    // reaches the limit moves it by nothing.
    const float distance =
        std::min(std::fabs(wheel), MaxZoom - std::fabs(ZoomAmount)) * ZoomSpeed * Sign(wheel);
    t.Translate(Vector3::Forward() * distance, engine::Space::Self);
}

}  // namespace game

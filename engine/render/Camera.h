#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;
class Runtime;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Draws the scene from its object's position, looking down the object's +Z. Enabled cameras draw every
// frame in ascending Depth() order; a disabled camera draws only when Render() is called.
//
// Screen points are pixels from the bottom-left corner of the camera's target (the screen, or its target
// texture), with z the distance in front of the camera in world units. Viewport points are the same in
// 0..1 across the camera's own rect.
class Camera : public Behaviour {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera"; nullptr when none.
    static Camera* Main(Runtime& runtime);

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }
    // Half the view's height in world units, when orthographic.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // nullptr: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    // Normalised viewport inside the target: (0, 0, 1, 1) is all of it.
    const Rect& ViewportRect() const { return rect_; }
    void SetViewportRect(const Rect& rect) { rect_ = rect; }
    // The viewport in target pixels.
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    // Width over height: from the pixel rect unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // World to camera space (right-handed, looking down -Z); set: used as given until reset.
    Matrix4x4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& m) { worldToCamera_ = m; }
    void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
    Matrix4x4 CameraToWorldMatrix() const { return WorldToCameraMatrix().Inverse(); }
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) { projection_ = m; }
    void ResetProjectionMatrix() { projection_.reset(); }
    // The projection without any override, from the field of view or size, clip planes and aspect.
    Matrix4x4 NonObliqueProjectionMatrix() const;

    // The current projection with its near plane replaced by `clipPlane` (camera space: (normal, distance),
    // points with dot(plane, (p, 1)) > 0 stay visible); x, y and w of every point map as before.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Draws this camera once, now, to its target (works while the camera is disabled). Nothing happens
    // when the runtime has no graphics device.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 ViewportToScreen(const Vector3& viewport) const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float orthographicSize_ = 5.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.192f, 0.302f, 0.475f, 0.0f};
    float depth_ = 0.0f;
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> target_;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<float> aspect_;
    std::optional<Matrix4x4> worldToCamera_;
    std::optional<Matrix4x4> projection_;
};

}  // namespace engine

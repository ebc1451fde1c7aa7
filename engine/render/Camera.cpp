/*
 * Turns a camera's settings into pixel rectangles and matrices, and converts points between world,
 * viewport and screen space. The pixel rectangle gives the aspect, the aspect shapes the
 * projection, and conversions combine that projection with the view matrix. Both matrices can be
 * overridden, and the conversions read them through the same accessors, so an override affects
 * picking as well as drawing. Results are worked out anew on each call. Enabling registers the
 * camera with the renderer whose list Main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Vector4 Row(const Matrix4x4& m, int r) {
    return {m(r, 0), m(r, 1), m(r, 2), m(r, 3)};
}
float Dot4(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
}  // namespace

// Takes the first match in the order Cameras() gives, so with several tagged cameras that order
// decides.
Camera* Camera::Main(Runtime& runtime) {
    for (Camera* c : Renderer::Of(runtime).Cameras())
        if (c->IsActiveAndEnabled() && !c->IsDestroyed() && c->GetObject().CompareTag(kMainCameraTag))
            return c;
    return nullptr;
}

Rect Camera::PixelRect() const {
    float w, h;
    if (target_) {
        w = static_cast<float>(target_->Width());
        h = static_cast<float>(target_->Height());
    } else {
        const Renderer& r = Renderer::Of(GetRuntime());
        w = static_cast<float>(r.ScreenWidth());
        h = static_cast<float>(r.ScreenHeight());
    }
    // The normalised rect is clipped to the target, as a viewport partly off screen draws only its visible
    // part.
    float x0 = Clamp01(rect_.x), y0 = Clamp01(rect_.y);
    float x1 = Clamp01(rect_.x + rect_.width), y1 = Clamp01(rect_.y + rect_.height);
    // A rect of (0.5, 0, 1, 1) on an 800 pixel wide target clamps to 0.5..1, giving x 400 and
    // width 400.
    return {std::round(x0 * w), std::round(y0 * h), std::round((x1 - x0) * w), std::round((y1 - y0) * h)};
}

float Camera::Aspect() const {
    // An override of zero or less is ignored. A viewport without height gives 1, which avoids a
    // division by zero.
    if (aspect_ && *aspect_ > 0.0f) return *aspect_;
    Rect px = PixelRect();
    return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    return Matrix4x4::WorldToCamera(GetTransform().Position(), GetTransform().Rotation());
}

Matrix4x4 Camera::NonObliqueProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic_) {
        float h = orthographicSize_, w = orthographicSize_ * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, near_, far_);
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return projection_ ? *projection_ : NonObliqueProjectionMatrix();
}

// Lengyel's oblique near plane: the corner of the view volume opposite the plane, q, keeps its far-plane
// depth while the plane becomes the new near plane (z = -w).
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    Matrix4x4 projection = ProjectionMatrix();
    Vector4 q =
        projection.Inverse() * Vector4(Mathf::Sign(clipPlane.x), Mathf::Sign(clipPlane.y), 1.0f, 1.0f);
    float d = Dot4(clipPlane, q);
    // The plane passes through q, so no finite scale exists; the projection is returned unchanged.
    if (std::fabs(d) < 1e-12f) return projection;
    Vector4 c = Vector4(clipPlane.x, clipPlane.y, clipPlane.z, clipPlane.w);
    // q has clip w = 1, so this factor makes the new third row give depth 1 at q, as on the far
    // plane.
    float scale = 2.0f / d;
    Vector4 row3 = Row(projection, 3);
    projection(2, 0) = c.x * scale - row3.x;
    projection(2, 1) = c.y * scale - row3.y;
    projection(2, 2) = c.z * scale - row3.z;
    projection(2, 3) = c.w * scale - row3.w;
    return projection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Matrix4x4 view = WorldToCameraMatrix();
    Vector4 clip = ProjectionMatrix() * (view * Vector4(world, 1.0f));
    // Camera space looks down -Z, so the sign is flipped to make points in front positive.
    float depth = -(view.MultiplyPoint3x4(world)).z;
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, depth};
}

Vector3 Camera::ViewportToScreen(const Vector3& v) const {
    Rect px = PixelRect();
    return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreen(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Undoes projection and view together; clip depths -1 and 1 are the near and far planes, so
    // the ray starts on the near plane.
    Matrix4x4 inverse = (ProjectionMatrix() * WorldToCameraMatrix()).Inverse();
    float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    Vector3 nearPoint = inverse.MultiplyPoint(Vector3(x, y, -1.0f));
    Vector3 farPoint = inverse.MultiplyPoint(Vector3(x, y, 1.0f));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    Rect px = PixelRect();
    // An empty viewport counts as 1 pixel a side, so the division stays finite.
    float w = px.width > 0.0f ? px.width : 1.0f, h = px.height > 0.0f ? px.height : 1.0f;
    return ViewportPointToRay(Vector3((screen.x - px.x) / w, (screen.y - px.y) / h, 0.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect px = PixelRect();
    float w = px.width > 0.0f ? px.width : 1.0f, h = px.height > 0.0f ? px.height : 1.0f;
    float x = (screen.x - px.x) / w * 2.0f - 1.0f, y = (screen.y - px.y) / h * 2.0f - 1.0f;
    // Along the view ray through the point, to the view depth z (exact for oblique projections too).
    Matrix4x4 inverseProjection = ProjectionMatrix().Inverse();
    Vector3 nearPoint = inverseProjection.MultiplyPoint(Vector3(x, y, -1.0f));
    Vector3 farPoint = inverseProjection.MultiplyPoint(Vector3(x, y, 1.0f));
    float span = farPoint.z - nearPoint.z;
    // Fraction of the way from near to far at which view z equals -screen.z. With planes at 0.3
    // and 1000, a depth of 10 gives -9.7 / -999.7, about 0.0097.
    float t = span != 0.0f ? (-screen.z - nearPoint.z) / span : 0.0f;
    return CameraToWorldMatrix().MultiplyPoint3x4(nearPoint + (farPoint - nearPoint) * t);
}

void Camera::Render() {
    Renderer::Of(GetRuntime()).RenderCamera(*this);
}

void Camera::OnEnable() {
    Renderer::Of(GetRuntime()).Register(this);
}

void Camera::OnDisable() {
    Renderer::Of(GetRuntime()).Unregister(this);
}

}  // namespace engine

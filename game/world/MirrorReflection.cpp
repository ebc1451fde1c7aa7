/*
 * Renders a planar reflection in two phases built on the same FrameStep. LateUpdate runs it to
 * refresh the water material and aim the reflection camera; OnWillRenderObject runs it again when
 * the reflected camera is about to draw the surface, then renders the reflection. Order matters
 * within a step: the camera must exist, then get its mirrored view matrix, and only then can the
 * clip plane be expressed in that view and built into the projection. The texture belongs to state
 * shared by the runtime's mirrors, while each mirror has its own camera.
 */
#include "game/world/MirrorReflection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"
#include "game/world/MirrorReflectionState.h"
#include "game/world/ReflectionCameraControl.h"

namespace game {

using engine::Camera;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {
constexpr int kDefaultTextureSize = 512;
// FrameStep adds these up: 250 for reflecting and transparent, 200 for reflecting and opaque, 150
// and 100 for the same without reflection.
constexpr int kLodReflective = 200;
constexpr int kLodPlain = 100;
constexpr int kLodTransparentExtra = 50;

// A flattened axis has no inverse, so it is left alone: a scale of 2 gives 0.5, a scale of 0 gives
// 1.
float InverseOrOne(float scale) {
    return scale != 0.0f ? 1.0f / scale : 1.0f;
}
}  // namespace

MirrorReflection* MirrorReflection::instance(engine::Runtime& runtime) {
    auto& state = runtime.Process<MirrorReflectionState>();
    if (MirrorReflection* cached = state._instance.Get(); cached && !cached->IsDestroyed()) return cached;
    // A failed search stores an empty reference, so the next call searches again.
    state._instance = runtime.FindObjectOfType<MirrorReflection>();
    return state._instance.Get();
}

float MirrorReflection::sgn(float a) {
    if (a > 0.0f) return 1.0f;
    if (a < 0.0f) return -1.0f;
    return 0.0f;
}

void MirrorReflection::Awake() {
    // A material assigned beforehand wins over the renderer's own.
    if (oceanMaterial) return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) oceanMaterial = renderer->SharedMaterial();
}

void MirrorReflection::LateUpdate() {
    FrameStep();
}

bool MirrorReflection::FrameStep() {
    // NaN fails both comparisons inside clamp and would pass through it to the shader, so it is
    // replaced first.
    if (std::isnan(alpha)) alpha = 1.0f;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Cheaper water variants when nothing is reflected or the water is opaque.
    const int lod =
        (enableMirrorReflection ? kLodReflective : kLodPlain) + (alpha < 1.0f ? kLodTransparentExtra : 0);
    if (oceanMaterial) {
        if (engine::Shader* shader =
                engine::ShaderLibrary::Of(GetRuntime()).Find(oceanMaterial->ShaderName()))
            shader->SetMaximumLOD(lod);
        oceanMaterial->SetFloat("_Alpha", alpha);
    } else if (!reportedNoMaterial_) {
        reportedNoMaterial_ = true;
        GetLog().Warning("MirrorReflection on '" + Name() + "' has no water material; nothing is reflected");
    }

    // Checked only after the material update, so opacity and detail level still follow their
    // settings while the reflection is off.
    if (!enableMirrorReflection) return false;
    if (!cam) cam = Camera::Main(GetRuntime());
    Camera* source = cam.Get();
    if (!source || !oceanMaterial) return false;

    Camera* reflection = CreateMirrorObjects(*source);
    const Vector3 position = GetTransform().Position();
    const Vector3 normal = GetTransform().Up();
    UpdateCameraModes(source, reflection);

    // The offset moves the plane along the normal: a level surface at height 2 with offset 0.1
    // gives (0, 1, 0, -2.1), the plane y = 2.1.
    const Vector4 plane(normal, -Vector3::Dot(normal, position) - m_ClipPlaneOffset);
    const Matrix4x4 reflect = CalculateReflectionMatrix(plane);
    const Vector3 eye = source->GetTransform().Position();
    const Vector3 mirroredEye = reflect.MultiplyPoint3x4(eye);
    // World points are mirrored first and then seen through the source's view. This must be set
    // before CameraSpacePlane, which reads the matrix back from the reflection camera.
    reflection->SetWorldToCameraMatrix(source->WorldToCameraMatrix() * reflect);

    const Vector4 clip = CameraSpacePlane(*reflection, position, normal, 1.0f);
    reflection->SetProjectionMatrix(CalculateObliqueMatrix(source->ProjectionMatrix(), clip));
    reflection->SetCullingMask(m_ReflectLayers & ~kWaterLayerBit);

    // The view comes from the matrices above; the transform only keeps the camera's object near the eye.
    engine::Transform& placed = reflection->GetTransform();
    placed.SetPosition(mirroredEye);
    const Vector3 euler = source->GetTransform().EulerAngles();
    placed.SetEulerAngles(Vector3(0.0f, euler.y, euler.z));
    placed.SetPosition(eye);

    auto& state = GetRuntime().Process<MirrorReflectionState>();
    // Bound again on every step, because another mirror's OnDisable may have dropped the texture
    // and a new one been made since.
    oceanMaterial->SetTexture("_ReflectionTex", state.m_ReflectionTexture);
    // Maps clip coordinates from -1..1 to the texture's 0..1: -1 becomes 0, 0 becomes 0.5 and 1
    // stays 1.
    const Matrix4x4 toTexture =
        Matrix4x4::TRS(Vector3(0.5f, 0.5f, 0.5f), engine::Quaternion::Identity(), Vector3(0.5f, 0.5f, 0.5f));
    const Vector3 scale = GetTransform().LossyScale();
    // Rightmost in the product below, so the surface's scale is divided out of a position before
    // the view and projection apply.
    const Matrix4x4 unscale =
        Matrix4x4::Scale(Vector3(InverseOrOne(scale.x), InverseOrOne(scale.y), InverseOrOne(scale.z)));
    oceanMaterial->SetMatrix(
        "_ProjMatrix", toTexture * source->ProjectionMatrix() * source->WorldToCameraMatrix() * unscale);
    return true;
}

Camera* MirrorReflection::CreateMirrorObjects(Camera& currentCamera) {
    auto& state = GetRuntime().Process<MirrorReflectionState>();
    // The first mirror to get here decides the size for all that share the texture; a later change
    // of m_TextureSize waits until the texture is dropped.
    if (!state.m_ReflectionTexture) {
        int size = m_TextureSize;
        if (size < 1) {
            if (!reportedTextureSize_)
                GetLog().Warning("MirrorReflection on '" + Name() + "': texture size " +
                                 std::to_string(size) + " is not positive; using " +
                                 std::to_string(kDefaultTextureSize));
            reportedTextureSize_ = true;
            size = kDefaultTextureSize;
        }
        state.m_ReflectionTexture = std::make_shared<engine::RenderTexture>(size, size, 16);
        // Sampled at screen positions, which reach the very edge; repeating would bleed the far side in.
        state.m_ReflectionTexture->SetWrap(engine::TextureWrapMode::Clamp);
    }

    Camera* reflection = m_ReflectionCamera.Get();
    // The camera's object can be destroyed from outside this class, so a stale reference leads to
    // a new camera.
    if (!reflection || reflection->GetObject().IsDestroyed()) {
        engine::SceneObject* object =
            GetScene().CreateObject("Mirror Refl Camera id" + std::to_string(Sequence()) + " for " +
                                    std::to_string(currentCamera.Sequence()));
        reflection = object->AddComponent<Camera>();
        // Not in the renderer's own camera list: the mirror renders it from OnWillRenderObject, between the
        // control's pre- and post-render calls, which the plain frame loop would skip.
        reflection->SetEnabled(false);
        m_ReflectionCamera = reflection;
        object->AddComponent<ReflectionCameraControl>();
    }
    reflection->SetDepth(currentCamera.Depth() - 1.0f);
    reflection->SetFieldOfView(currentCamera.FieldOfView());
    reflection->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    return reflection;
}

void MirrorReflection::UpdateCameraModes(const Camera* source, Camera* destination) {
    if (!destination || !source) return;
    destination->SetClearFlags(source->ClearFlags());
    destination->SetBackgroundColor(source->BackgroundColor());
    // Skyboxes are per scene (RenderSettings), so a destination clearing to the skybox draws the same sky.
    destination->SetFarClipPlane(source->FarClipPlane());
    destination->SetNearClipPlane(source->NearClipPlane());
    destination->SetOrthographic(source->Orthographic());
    destination->SetFieldOfView(source->FieldOfView());
    destination->SetAspect(source->Aspect());
    destination->SetOrthographicSize(source->OrthographicSize());
}

// Computes p - 2(n·p + d)n as a matrix. With the plane (0, 1, 0, -2.1), a point at height 5 lands
// at -5 + 4.2 = -0.8, as far below 2.1 as it was above. A normal that is not of unit length would
// distort the result.
Matrix4x4 MirrorReflection::CalculateReflectionMatrix(const Vector4& plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    Matrix4x4 m;
    m.SetRow(0, Vector4(1.0f - 2.0f * a * a, -2.0f * a * b, -2.0f * a * c, -2.0f * a * d));
    m.SetRow(1, Vector4(-2.0f * a * b, 1.0f - 2.0f * b * b, -2.0f * b * c, -2.0f * b * d));
    m.SetRow(2, Vector4(-2.0f * a * c, -2.0f * b * c, 1.0f - 2.0f * c * c, -2.0f * c * d));
    m.SetRow(3, Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    return m;
}

Vector4 MirrorReflection::CameraSpacePlane(const Camera& camera, const Vector3& position,
                                           const Vector3& normal, float sideSign) const {
    const Vector3 onPlane = position + normal * m_ClipPlaneOffset;
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const Vector3 cameraPoint = view.MultiplyPoint3x4(onPlane);
    // The normal is a direction, so it goes through MultiplyVector, without the view's
    // translation, and is normalized again before the distance is measured along it.
    const Vector3 cameraNormal = view.MultiplyVector(normal).Normalized() * sideSign;
    return Vector4(cameraNormal, -Vector3::Dot(cameraPoint, cameraNormal));
}

// The view-volume corner opposite the plane keeps its far-plane depth while the plane becomes the near
// plane (clip z = -w on it).
Matrix4x4 MirrorReflection::CalculateObliqueMatrix(Matrix4x4 projection, const Vector4& clipPlane) {
    // The corner is chosen in clip space by the signs of the plane's x and y, at far depth, and
    // taken back to view space by the inverse projection.
    const Vector4 corner = projection.Inverse() * Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
    const float along = Vector4::Dot(clipPlane, corner);
    // A plane passing through that corner would make the division below blow up.
    if (!std::isfinite(along) || std::fabs(along) < 1e-12f) return projection;
    const Vector4 scaled = clipPlane * (2.0f / along);
    // Clip z + w now equals scaled · p. On the plane that is 0, so z = -w; at the corner it is 2
    // with w = 1, so z = 1, still the far plane.
    projection.SetRow(2, scaled - projection.GetRow(3));
    return projection;
}

void MirrorReflection::OnDisable() {
    // Other mirrors may be using this texture; their next FrameStep makes a new one and binds it.
    GetRuntime().Process<MirrorReflectionState>().m_ReflectionTexture.reset();
    if (Camera* reflection = m_ReflectionCamera.Get()) GetRuntime().Destroy(&reflection->GetObject());
    m_ReflectionCamera.Reset();
}

void MirrorReflection::OnWillRenderObject(Camera& camera) {
    // The reflection camera may see this surface too; only the reflected camera triggers a render.
    if (rendering_ || !enableMirrorReflection) return;
    // Falls back to the main camera just as FrameStep does, so both agree on which camera is
    // reflected.
    Camera* source = cam ? cam.Get() : Camera::Main(GetRuntime());
    if (source != &camera) return;
    // Again now rather than trusting LateUpdate's result: a capture may draw this camera into a target of
    // another size, or before LateUpdate has run.
    if (!FrameStep()) return;
    Camera* reflection = m_ReflectionCamera.Get();
    auto* control = reflection ? reflection->GetComponent<ReflectionCameraControl>() : nullptr;
    // Without the control nothing would redirect the camera to the texture or reverse culling, so
    // no render is attempted.
    if (!control) return;
    // Set around the whole render because drawing the reflection can call back into this method,
    // which would otherwise recurse.
    rendering_ = true;
    control->OnPreRender();
    reflection->Render();
    control->OnPostRender();
    rendering_ = false;
}

}  // namespace game

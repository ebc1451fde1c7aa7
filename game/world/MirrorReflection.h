#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderObjectListener.h"

namespace engine {
class Camera;
class Material;
class Runtime;
}  // namespace engine

namespace game {

// A planar mirror on a water surface (the surface's up axis is the mirror's normal). After each frame's
// updates it places a reflection camera at the mirror image of `cam` with an oblique projection whose near
// plane is the surface, so nothing below the water is reflected, and hands the shared reflection texture,
// a matrix for sampling it and the water's opacity to `oceanMaterial`. When `cam` is about to draw the
// surface, the reflection camera renders into the texture first.
//
// The surface belongs on layer 4, which the reflection never draws: a surface the reflection camera saw
// would sample the texture being drawn into.
class MirrorReflection : public engine::Behaviour, public engine::RenderObjectListener {
  public:
    static constexpr int kWaterLayerBit = 16;  // layer 4

    // Width and height of the shared reflection texture; only read when the texture is made.
    int32_t m_TextureSize = 512;
    // How far along the surface normal the reflection plane and the clip plane are pushed.
    float m_ClipPlaneOffset = 0.1f;
    // Layer mask of what the reflection may draw; layer 4 is always removed.
    int m_ReflectLayers = -1;
    engine::Ref<engine::Camera> m_ReflectionCamera;
    // When not set, the shared material of this object's renderer, taken in Awake.
    std::shared_ptr<engine::Material> oceanMaterial;
    // The camera whose view is reflected; when not set, the main camera (kept once found).
    engine::Ref<engine::Camera> cam;
    bool enableMirrorReflection = true;
    // The water's opacity; clamped to 0..1 by every frame step.
    float alpha = 1.0f;

    // The mirror of the active scene (cached until it is gone); nullptr when there is none.
    static MirrorReflection* instance(engine::Runtime& runtime);

    // 1 for a > 0, -1 for a < 0, 0 otherwise.
    static float sgn(float a);
    // Makes the shared texture and this mirror's reflection camera if missing; every call puts the camera
    // just before `currentCamera` in depth, with its field of view, at the surface's position and rotation.
    engine::Camera* CreateMirrorObjects(engine::Camera& currentCamera);
    // Copies clearing, clip planes, projection kind, field of view, aspect and size; nothing for a null
    // destination.
    void UpdateCameraModes(const engine::Camera* source, engine::Camera* destination);
    // Reflection about the plane (a, b, c, d): points with a x + b y + c z + d = 0 stay put. (a, b, c)
    // must be a unit normal.
    static engine::Matrix4x4 CalculateReflectionMatrix(const engine::Vector4& plane);
    // The plane through `position` + `normal` x m_ClipPlaneOffset in `camera`'s view space, facing
    // `sideSign` x the transformed normal.
    engine::Vector4 CameraSpacePlane(const engine::Camera& camera, const engine::Vector3& position,
                                     const engine::Vector3& normal, float sideSign) const;
    // `projection` with its near plane replaced by the view-space `clipPlane` (what lies on its positive
    // side stays). A plane through the eye (no usable depth) gives `projection` back unchanged.
    static engine::Matrix4x4 CalculateObliqueMatrix(engine::Matrix4x4 projection,
                                                    const engine::Vector4& clipPlane);

    void Awake() override;
    void LateUpdate() override;
    // Destroys the shared texture (every mirror makes it again on demand) and the reflection camera.
    void OnDisable() override;
    void OnWillRenderObject(engine::Camera& camera) override;

  private:
    // The once-per-frame update of the material and the reflection camera; false when nothing is reflected.
    bool FrameStep();

    bool rendering_ = false;
    bool reportedNoMaterial_ = false;
    bool reportedTextureSize_ = false;
};

}  // namespace game

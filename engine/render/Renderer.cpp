/*
 * Draws frames for one runtime from the cameras, mesh renderers and lights registered here.
 * EndFrame runs RenderFrame, then queued screenshots, then presents. RenderFrame clears the screen
 * target, sends cameras in depth order through RenderCamera to DrawCamera, resolves the
 * multisampled buffer and runs the overlays. DrawCamera culls, calls listeners, has DrawShadowMap
 * draw the shadows, then clears and draws sorted items. Screen size and target go through
 * screenOverride_ and screenBuffer_, so a capture reuses the same path at another size. Listeners
 * can change the scene mid-frame, hence the Refs and repeated checks.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderObjectListener.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

namespace {

// Counts the outermost camera too: with four RenderCamera calls in progress, a fifth is refused.
constexpr int kMaxNesting = 4;
// From this queue value on, surfaces are sorted far to near and cast no shadows.
constexpr int kTransparentQueue = 2500;
constexpr uint64_t kTemporaryIdleFrames = 3;

// The six planes (normal pointing inward, distance) of the volume a view-projection matrix sees.
struct Frustum {
    Vector4 planes[6];

    // A point is inside when its clip coordinates satisfy -w <= x, y, z <= w. Adding or
    // subtracting a matrix row to or from the w row turns each of these six conditions into a
    // plane: r3 + r0 is x >= -w, r3 - r0 is x <= w. The planes are not scaled to unit length,
    // which is enough for tests that only look at the sign.
    explicit Frustum(const Matrix4x4& m) {
        auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
        Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        auto add = [](const Vector4& a, const Vector4& b, float s) {
            return Vector4(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s);
        };
        planes[0] = add(r3, r0, 1.0f);
        planes[1] = add(r3, r0, -1.0f);
        planes[2] = add(r3, r1, 1.0f);
        planes[3] = add(r3, r1, -1.0f);
        planes[4] = add(r3, r2, 1.0f);
        planes[5] = add(r3, r2, -1.0f);
    }

    // Measures the box's centre against each plane, plus how far the box extends along the plane's
    // normal. For the plane (1, 0, 0, 1), a box centred at x = -3 with extent 1 gives side -2 and
    // reach 1, so it lies wholly outside. A box near a frustum corner can pass although it is not
    // visible; the cost is a needless draw, not a missing object.
    bool Intersects(const Bounds& b) const {
        for (const Vector4& p : planes) {
            float reach =
                std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            float side = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
            if (side + reach < 0.0f) return false;
        }
        return true;
    }
};

// Found by culling and used again after the listeners have run. The renderer is a Ref because a
// listener may destroy it; the mesh is shared so that it outlives such a change.
struct Visible {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh;
    Bounds bounds;
};

// One submesh drawn with one material. Distance is squared, and matters only for transparent
// queues.
struct DrawItem {
    const Shader* shader;
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 objectToWorld;
    int submesh;
    int queue;
    float distance;
    bool receiveShadows;
};

// Also sweeps out entries whose object is already gone, so the lists don't collect dead Refs.
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}

// Removing first keeps an item from being listed twice, and moves one that registers again to the
// end, so the list is in order of latest registration.
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
    Remove(list, item);
    list.emplace_back(item);
}

}  // namespace

Renderer::Renderer(Runtime& runtime) : runtime_(runtime), log_(runtime.GetLog()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::Of(Runtime& runtime) {
    return runtime.Process<Renderer>();
}

// Later calls only swap the device; the runtime gets the renderer once. The attachment needs a
// shared pointer to this object, which exists only if a shared_ptr already owns it, so otherwise
// the call logs an error and leaves attached_ false.
void Renderer::Attach(std::shared_ptr<GraphicsDevice> device) {
    device_ = std::move(device);
    if (attached_) return;
    auto self = weak_from_this().lock();
    if (!self) {
        log_.Error("A renderer made outside Renderer::Of cannot attach to the runtime");
        return;
    }
    runtime_.AddAttachment(self);
    attached_ = true;
}

bool Renderer::AttachWindow(const WindowOptions& options) {
    auto device = GraphicsDevice::Create(options, log_);
    if (!device) return false;
    Attach(std::move(device));
    return true;
}

// The capture target wins over the window, so the viewport and the multisampled buffer in
// RenderFrame take the enlarged size.
int Renderer::ScreenWidth() const {
    if (screenOverride_) return screenOverride_->Width();
    return device_ ? device_->GetWindow().DrawableWidth() : headlessWidth_;
}

int Renderer::ScreenHeight() const {
    if (screenOverride_) return screenOverride_->Height();
    return device_ ? device_->GetWindow().DrawableHeight() : headlessHeight_;
}

void Renderer::SetHeadlessScreenSize(int width, int height) {
    headlessWidth_ = width < 1 ? 1 : width;
    headlessHeight_ = height < 1 ? 1 : height;
}

// Screenshots render the scene again into their own targets, so the window is bound again before
// presenting. The counter goes up once per presented frame, however many captures ran, and it is
// the clock by which idle temporaries age.
void Renderer::EndFrame(Runtime&) {
    if (!device_) return;
    RenderFrame();
    WriteScreenshots();
    device_->BindTarget(nullptr);
    device_->Present();
    ++framesRendered_;
    FreeIdleTemporaries();
}

// A quality of 8 on a device that allows 4 gives 4; a quality of 0 gives 1, which means no
// multisampled buffer.
int Renderer::ScreenSamples() const {
    if (!device_) return 1;
    int samples = std::min(quality_.antiAliasing, device_->MaxSamples());
    return samples < 2 ? 1 : samples;
}

// A null result stands for the window itself.
const RenderTexture* Renderer::ScreenTarget() const {
    return drawingToScreenBuffer_ ? screenBuffer_.get() : screenOverride_.get();
}

void Renderer::RenderFrame() {
    if (!device_) return;
    device_->BeginFrame();
    // Read before ScreenSamples, which depends on it, so a changed quality level takes effect in
    // this frame.
    quality_ = RenderQuality::ForLevel(runtime_.Platform().QualityLevel());
    const int samples = ScreenSamples();
    if (samples > 1) {
        if (!screenBuffer_)
            screenBuffer_ = std::make_shared<RenderTexture>(ScreenWidth(), ScreenHeight(), 24);
        // The size differs after a window resize and around a capture: a 1280x720 screen captured
        // at 2 needs 2560x1440, and the next ordinary frame goes back.
        if (screenBuffer_->Width() != ScreenWidth() || screenBuffer_->Height() != ScreenHeight())
            screenBuffer_->SetSize(ScreenWidth(), ScreenHeight());
        screenBuffer_->SetAntiAliasing(samples);
        drawingToScreenBuffer_ = true;
    } else {
        screenBuffer_.reset();
    }
    // Whatever no camera covers shows black, not last frame's picture.
    if (device_->BindTarget(ScreenTarget())) {
        device_->SetViewport(
            Rect(0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())));
        device_->Clear(true, Color::Black(), true);
    } else {
        // If the multisampled buffer cannot be bound, this frame's cameras draw straight to the
        // window or capture target, and the resolve below is skipped.
        drawingToScreenBuffer_ = false;
    }
    std::vector<Camera*> cameras = Cameras();
    // A stable sort, so cameras of equal depth draw in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    // Drawing one camera runs listeners that may destroy or disable another. Refs notice that
    // where the raw pointers would dangle, and each camera is checked again just before its turn.
    std::vector<Ref<Camera>> order(cameras.begin(), cameras.end());
    for (auto& ref : order) {
        Camera* camera = ref.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        // While an enlarged screenshot renders, only the cameras drawing to the screen take part.
        if (screenOverride_ && camera->TargetTexture()) continue;
        RenderCamera(*camera);
    }
    // The flag is cleared before the copy, so ScreenTarget names the final target again from here
    // on.
    if (drawingToScreenBuffer_) {
        drawingToScreenBuffer_ = false;
        device_->Blit(*screenBuffer_, screenOverride_.get());
    }
    std::erase_if(overlays_, [](const Overlay& o) { return o.owner.expired(); });
    // Iterates over a copy because a callback may call AddOverlay, which could reallocate the
    // list. The owner is tested again since an earlier callback may have released it, and the
    // target is bound anew for each overlay in case the previous one bound another.
    for (const Overlay& overlay : std::vector<Overlay>(overlays_)) {
        if (overlay.owner.expired() || !device_->BindTarget(screenOverride_.get())) continue;
        overlay.draw(screenOverride_.get());
    }
}

// An empty function is dropped here, as calling it later would throw.
void Renderer::AddOverlay(std::weak_ptr<const void> owner, std::function<void(const RenderTexture*)> draw) {
    if (draw) overlays_.push_back({std::move(owner), std::move(draw)});
}

void Renderer::RenderCamera(Camera& camera) {
    if (!device_) return;
    if (nesting_ >= kMaxNesting) {
        log_.Warning("Camera '" + camera.Name() + "' not rendered: cameras nested " +
                     std::to_string(kMaxNesting) + " deep");
        return;
    }
    // Guards against endless recursion when a listener renders a camera that sees the listener's
    // own object again.
    ++nesting_;
    DrawCamera(camera);
    --nesting_;
}

// What the frame's shadow values are built from: the matrix from world to map coordinates, the
// map's size in texels, the world size of one texel and the view distance shadows reach. Filled
// only when DrawShadowMap returns true.
struct Renderer::ShadowSetup {
    Matrix4x4 worldToShadow;
    int mapSize = 0;
    float texelWorld = 0.0f;
    float distance = 0.0f;
    bool soft = false;
};

// One map fitted around the slice of the camera's view up to the shadow distance: a sphere around the
// slice's corners (its size does not change as the camera turns) seen from the light, its centre moved
// in whole texels so shadow edges stay put while the camera moves.
bool Renderer::DrawShadowMap(Camera& camera, const Light& light, int mask, ShadowSetup& out) {
    if (light.Shadows() == LightShadows::None || quality_.shadows == 0 || light.ShadowStrength() <= 0.0f)
        return false;
    const float nearPlane = camera.NearClipPlane(), farPlane = camera.FarClipPlane();
    const float distance = std::min(quality_.shadowDistance, farPlane);
    if (distance <= nearPlane || farPlane <= nearPlane) return false;
    Matrix4x4 inverseViewProjection;
    // The non-oblique projection is used because an oblique one tilts its clip planes, and the
    // corners taken from it would not bound the plain view slice.
    if (!(camera.NonObliqueProjectionMatrix() * camera.WorldToCameraMatrix())
             .TryInverse(inverseViewProjection))
        return false;
    // Fraction of the way from the near to the far plane at which the slice ends. Near 1, far 101
    // and distance 51 give 0.5, so the slice's far corners lie halfway along the view volume's
    // edges.
    const float t = (distance - nearPlane) / (farPlane - nearPlane);
    Vector3 corners[8];
    Vector3 centre = Vector3::Zero();
    // The two low bits of i pick the side in x and y: 0 is (-1, -1), 3 is (1, 1). Depth -1 is the
    // near plane and 1 the far plane.
    for (int i = 0; i < 4; ++i) {
        Vector3 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, -1.0f);
        Vector3 nearCorner = inverseViewProjection.MultiplyPoint(ndc);
        Vector3 farCorner = inverseViewProjection.MultiplyPoint(Vector3(ndc.x, ndc.y, 1.0f));
        corners[i] = nearCorner;
        corners[i + 4] = nearCorner + (farCorner - nearCorner) * t;
    }
    for (const Vector3& c : corners) centre += c * 0.125f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, (c - centre).Magnitude());
    // Rounded up to a quarter unit, so 12.37 becomes 12.5. Without it, rounding noise in the
    // corners would vary the radius from frame to frame, and with it the texel size the snapping
    // below relies on.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    const int size = quality_.shadowMapSize;
    const Vector3 forward = light.Direction().Normalized();
    // For a light pointing almost straight up or down, the Y axis is nearly parallel to it and the
    // cross product would shrink towards zero, so Z serves as the reference instead.
    const Vector3 up = std::fabs(forward.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    const Vector3 lightUp = Vector3::Cross(forward, right);
    // The map spans the sphere's diameter: radius 32 and 2048 texels give 0.03125 units each. A
    // centre at 10.05 along the right axis is then 321.6 texels, snapped to 321, or 10.03125.
    // Depth needs no snapping, as it has no texel grid.
    const float texel = 2.0f * radius / static_cast<float>(size);
    float cx = std::floor(Vector3::Dot(centre, right) / texel) * texel;
    float cy = std::floor(Vector3::Dot(centre, lightUp) / texel) * texel;
    const float cz = Vector3::Dot(centre, forward);

    // Casters in the light's column over the sphere; those nearer the light than the sphere stretch the
    // depth range toward it.
    struct Caster {
        MeshRenderer* renderer;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<Caster> casters;
    // Depths here are relative to the sphere's centre along the light; the range starts at the
    // sphere's near side and grows with the casters found.
    float zMin = -radius;
    ShaderLibrary& library = ShaderLibrary::Of(runtime_);
    for (const Ref<MeshRenderer>& ref : renderers_) {
        MeshRenderer* r = ref.Get();
        if (!r || !r->CastShadows() || !r->IsActiveAndEnabled() || r->IsDestroyed()) continue;
        int layer = r->GetObject().Layer();
        // The camera's culling mask applies to casters too, so an object hidden from this camera
        // casts no shadow in its view. The range check comes first because shifting a 32-bit value
        // by a negative amount or by 32 or more is undefined.
        if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(mask) >> layer) & 1u) == 0) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->SharedMesh()) continue;
        Bounds b = filter->SharedMesh()->GetBounds().Transformed(r->GetTransform().LocalToWorldMatrix());
        // Half the box's diagonal, a radius that holds whichever way the light is turned.
        float reach = b.extents.Magnitude();
        float x = Vector3::Dot(b.center, right) - cx, y = Vector3::Dot(b.center, lightUp) - cy;
        float z = Vector3::Dot(b.center, forward) - cz;
        // There is no test on the side facing the light, since an object there can still shade the
        // slice. One starting beyond the far side cannot. With radius 12.5, a caster at z -40 and
        // reach 2 stays and moves zMin to -42.
        if (std::fabs(x) > radius + reach || std::fabs(y) > radius + reach || z - reach > radius) continue;
        casters.push_back({r, filter->SharedMesh()});
        zMin = std::min(zMin, z - reach);
    }
    if (casters.empty()) return false;
    // Depth precision: a caster very far up the light's path is clipped rather than spreading the range.
    zMin = std::max(zMin, -radius - 500.0f);
    const float zMax = radius;

    // Orthographic projection along the light: the first three columns rotate and scale, the last
    // one shifts. Depth cz + zMin lands on -1 and cz + zMax on 1. For zMin -42 and zMax 12.5 the
    // scale is 2 / 54.5, so the full span of 54.5 covers exactly 2.
    Matrix4x4 lightViewProjection = Matrix4x4::Zero();
    const float depthScale = 2.0f / (zMax - zMin);
    for (int col = 0; col < 3; ++col) {
        lightViewProjection(0, col) = right[col] / radius;
        lightViewProjection(1, col) = lightUp[col] / radius;
        lightViewProjection(2, col) = forward[col] * depthScale;
    }
    lightViewProjection(0, 3) = -cx / radius;
    lightViewProjection(1, 3) = -cy / radius;
    lightViewProjection(2, 3) = -(cz + zMin) * depthScale - 1.0f;
    lightViewProjection(3, 3) = 1.0f;

    if (!device_->BeginShadowPass(size, lightViewProjection)) return false;
    for (const Caster& c : casters) {
        const Matrix4x4 objectToWorld = c.renderer->GetTransform().LocalToWorldMatrix();
        const auto& materials = c.renderer->SharedMaterials();
        const int submeshes = c.mesh->SubMeshCount();
        // Materials beyond the submesh count fall on the last submesh, so three materials on two
        // submeshes give 0, 1, 1. The map stores only depth, so one draw per submesh is enough.
        // The mark is set after the opacity checks, so a transparent layer does not keep an opaque
        // one from casting.
        std::vector<bool> drawn(static_cast<size_t>(std::max(submeshes, 0)), false);
        for (size_t i = 0; i < materials.size() && submeshes > 0; ++i) {
            if (!materials[i]) continue;
            const Shader* shader = library.Resolve(materials[i]->ShaderName());
            if (!shader || shader->IsSkybox()) continue;
            // A negative queue on the material means it takes the shader's.
            int queue =
                materials[i]->RenderQueue() >= 0 ? materials[i]->RenderQueue() : shader->RenderQueue();
            if (queue >= kTransparentQueue || shader->Blend() != BlendMode::Opaque) continue;
            int submesh = std::min(static_cast<int>(i), submeshes - 1);
            if (drawn[submesh]) continue;
            drawn[submesh] = true;
            device_->DrawShadowCaster(*c.mesh, submesh, objectToWorld);
        }
    }
    device_->EndShadowPass();

    // Maps -1..1 to 0..1 on all three axes, the range for texture coordinates and stored depth: -1
    // becomes 0, 0 becomes 0.5.
    Matrix4x4 toTexture = Matrix4x4::Identity();
    for (int i = 0; i < 3; ++i) {
        toTexture(i, i) = 0.5f;
        toTexture(i, 3) = 0.5f;
    }
    out.worldToShadow = toTexture * lightViewProjection;
    out.mapSize = size;
    out.texelWorld = texel;
    out.distance = distance;
    // Soft edges need both a light that asks for them and a shadow quality of at least 2.
    out.soft = light.Shadows() == LightShadows::Soft && quality_.shadows >= 2;
    return true;
}

// The order matters: cull, run listeners, fetch settings and lights, draw shadows, and only then
// bind the target, because listeners and the shadow pass may leave another one bound. The camera
// matrices are read before the listeners run, so a camera moved by one still draws this time from
// where it was.
void Renderer::DrawCamera(Camera& camera) {
    ShaderLibrary& library = ShaderLibrary::Of(runtime_);
    const RenderTexture* target = camera.TargetTexture() ? camera.TargetTexture().get() : ScreenTarget();
    Rect pixels = camera.PixelRect();
    if (pixels.width < 1.0f || pixels.height < 1.0f) return;

    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const Matrix4x4 projection = camera.ProjectionMatrix();
    const Matrix4x4 cameraToWorld = view.Inverse();
    const Vector3 eye = cameraToWorld.GetPosition();
    const Frustum frustum(projection * view);
    const int mask = camera.CullingMask();

    std::vector<Visible> visible;
    for (const Ref<MeshRenderer>& ref : std::vector<Ref<MeshRenderer>>(renderers_)) {
        MeshRenderer* r = ref.Get();
        if (!r || !r->IsActiveAndEnabled() || r->IsDestroyed()) continue;
        int layer = r->GetObject().Layer();
        if (layer < 0 || layer > 31 || ((static_cast<uint32_t>(mask) >> layer) & 1u) == 0) continue;
        auto* filter = r->GetComponent<MeshFilter>();
        if (!filter || !filter->SharedMesh()) continue;
        Bounds bounds = filter->SharedMesh()->GetBounds().Transformed(r->GetTransform().LocalToWorldMatrix());
        if (!frustum.Intersects(bounds)) continue;
        visible.push_back({ref, filter->SharedMesh(), bounds});
    }

    // Listeners may render other cameras, so this happens before this camera touches its target.
    std::vector<std::pair<Ref<Behaviour>, RenderObjectListener*>> listeners;
    // Collected into a list before the first call, since a listener may add or remove components
    // while they would be walked. RenderObjectListener is a separate interface, so a Ref to the
    // same object as a Behaviour tells whether the listener pointer is still alive.
    for (const Visible& v : visible)
        for (auto& c : v.renderer->GetObject().Components())
            if (auto* l = dynamic_cast<RenderObjectListener*>(c.get()))
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsActiveAndEnabled())
                    listeners.emplace_back(b, l);
    Ref<Camera> self(&camera);
    for (auto& [behaviour, listener] : listeners) {
        // A listener may destroy the camera being drawn; the reference would then dangle, so
        // drawing stops.
        if (!self) return;
        if (behaviour && behaviour->IsActiveAndEnabled()) listener->OnWillRenderObject(camera);
    }
    if (!self) return;

    // Settings and lights are held as raw pointers from here on, so they are fetched only after
    // the listeners, which could have destroyed them.
    const RenderSettings* settings = RenderSettings::Find(runtime_.ActiveScene());
    std::vector<Light*> lights;
    for (const Ref<Light>& ref : lights_)
        if (Light* l = ref.Get(); l && l->IsActiveAndEnabled() && l->Intensity() > 0.0f) lights.push_back(l);
    // Brightest first: the first light is the only one that gets a shadow map, and those past
    // kMaxLights are left out. Lights of equal brightness keep their registration order, so the
    // choice does not flicker.
    std::stable_sort(lights.begin(), lights.end(), [](Light* a, Light* b) {
        return a->Intensity() * a->GetColor().Grayscale() > b->Intensity() * b->GetColor().Grayscale();
    });
    ShadowSetup shadow;
    const bool shadowed = !lights.empty() && DrawShadowMap(camera, *lights[0], mask, shadow);

    if (!device_->BindTarget(target)) return;
    device_->SetViewport(pixels);

    FrameUniforms frame;
    frame.view = view;
    frame.projection = projection;
    frame.viewToWorldDir = cameraToWorld;
    // Without the translation the matrix turns directions only, wherever the camera stands.
    frame.viewToWorldDir(0, 3) = frame.viewToWorldDir(1, 3) = frame.viewToWorldDir(2, 3) = 0.0f;
    frame.cameraPosition = eye;
    frame.time = runtime_.Clock().Time();
    // Authored colours are as seen on screen; the shaders add light up in linear terms.
    frame.ambient = (settings ? settings->AmbientLight() : RenderSettings::kDefaultAmbient).Linear() *
                    (settings ? settings->AmbientIntensity() : 1.0f);
    frame.lightCount = static_cast<int>(std::min<size_t>(lights.size(), FrameUniforms::kMaxLights));
    for (int i = 0; i < frame.lightCount; ++i) {
        // A light's direction is the way its rays travel; the uniforms take the opposite, from the
        // surface towards the light.
        Vector3 toLight = -lights[i]->Direction().Normalized();
        Color c = lights[i]->GetColor().Linear() * lights[i]->Intensity();
        frame.lightDirection[i] = Vector4(toLight, 0.0f);
        frame.lightColor[i] = Vector4(c.r, c.g, c.b, 1.0f);
    }
    if (settings && settings->Fog()) {
        // Packs two choices into one number: the size is the fog mode, the sign tells per-pixel
        // fog from the cheaper kind. Exponential fog without per-pixel quality becomes -2.
        float mode = settings->GetFogMode() == FogMode::Linear        ? 1.0f
                     : settings->GetFogMode() == FogMode::Exponential ? 2.0f
                                                                      : 3.0f;
        frame.fogParams = Vector4(quality_.perPixelFog ? mode : -mode, settings->FogStartDistance(),
                                  settings->FogEndDistance(), settings->FogDensity());
        frame.fogColor = settings->FogColor().Linear();
    }
    // Otherwise the shadow fields keep the defaults of FrameUniforms. The fade covers the last
    // fifth of the range: from 40 to 50 for a shadow distance of 50.
    if (shadowed) {
        frame.worldToShadow = shadow.worldToShadow;
        frame.shadowParams = Vector4(lights[0]->ShadowStrength(), 1.0f / static_cast<float>(shadow.mapSize),
                                     shadow.texelWorld * 1.2f, shadow.soft ? 3.0f : 1.0f);
        frame.shadowFade = Vector4(shadow.distance * 0.8f, shadow.distance, 0.0f, 0.0f);
    }
    device_->SetFrameUniforms(frame);

    switch (camera.ClearFlags()) {
        case CameraClearFlags::Skybox: {
            std::shared_ptr<Material> sky = settings ? settings->Skybox() : nullptr;
            const Shader* shader = sky ? library.Resolve(sky->ShaderName()) : nullptr;
            // The colour clear is skipped only once the sky shader is known to be usable, as the
            // sky then covers the background. With no sky material, a shader that is not a skybox,
            // or one the device can't use, the background colour is cleared instead.
            if (shader && shader->IsSkybox() && device_->UseShader(*shader)) {
                device_->Clear(false, camera.BackgroundColor(), true);
                device_->SetMaterial(*shader, sky.get());
                device_->DrawSky();
            } else {
                device_->Clear(true, camera.BackgroundColor(), true);
            }
            break;
        }
        case CameraClearFlags::SolidColor:
            device_->Clear(true, camera.BackgroundColor(), true);
            break;
        // Keeps the colours drawn by earlier cameras but resets depth, so this camera's objects
        // appear on top of them.
        case CameraClearFlags::Depth:
            device_->Clear(false, camera.BackgroundColor(), true);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    std::vector<DrawItem> items;
    for (const Visible& v : visible) {
        MeshRenderer* r = v.renderer.Get();
        // The renderer may have been destroyed by a listener since culling. A mesh without
        // submeshes would give index -1 below.
        if (!r || v.mesh->SubMeshCount() == 0) continue;
        Matrix4x4 objectToWorld = r->GetTransform().LocalToWorldMatrix();
        const auto& materials = r->SharedMaterials();
        for (size_t i = 0; i < materials.size(); ++i) {
            const std::shared_ptr<Material>& material = materials[i];
            if (!material) continue;
            const Shader* shader = library.Resolve(material->ShaderName());
            if (!shader) continue;
            if (shader->IsSkybox()) {
                // The insert succeeds only the first time, so a shader is reported once and not in
                // each frame.
                if (reportedSkyboxOnMesh_.insert(shader->Name()).second)
                    log_.Warning("Skybox shader '" + shader->Name() + "' on the mesh of '" + r->Name() +
                                 "' is not drawn; skyboxes belong in the scene's render settings");
                continue;
            }
            // Extra materials draw the last submesh again, layering over it; unlike in the shadow
            // pass, each such layer is drawn.
            int submesh = std::min(static_cast<int>(i), v.mesh->SubMeshCount() - 1);
            int queue = material->RenderQueue() >= 0 ? material->RenderQueue() : shader->RenderQueue();
            // The squared distance sorts the same as the real one and spares a square root.
            float distance = (v.bounds.center - eye).SqrMagnitude();
            items.push_back(
                {shader, material, v.mesh, objectToWorld, submesh, queue, distance, r->ReceiveShadows()});
        }
    }
    // Lower queues draw first. Comparing shader and material addresses has no meaning beyond
    // placing equal ones side by side, which cuts state changes; the stable sort keeps ties in
    // list order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Far to near among transparent surfaces so blending composes; opaque ones grouped by state.
        if (a.queue >= kTransparentQueue) return a.distance > b.distance;
        if (a.shader != b.shader) return a.shader < b.shader;
        return a.material.get() < b.material.get();
    });

    for (const DrawItem& item : items) {
        // An item whose shader cannot be used is left out, and the rest still draw.
        if (!device_->UseShader(*item.shader)) continue;
        device_->SetMaterial(*item.shader, item.material.get());
        device_->SetObject(item.objectToWorld, item.receiveShadows);
        DrawState state;
        state.blend = item.shader->Blend();
        state.cull = item.shader->Cull();
        state.zWrite = item.shader->ZWrite();
        // A mirrored object (negative scale) or a mirrored view turns its faces around.
        bool mirrored = item.objectToWorld.Determinant() < 0.0f;
        // Clockwise faces are the front by default. A mirrored object or inverted culling each
        // flips that, and both together cancel out: a mirrored object in a mirrored view is
        // clockwise again.
        state.clockwiseFront = !(mirrored ^ invertCulling_);
        device_->DrawMesh(*item.mesh, item.submesh, state);
    }
}

std::optional<Texture2D> Renderer::ReadPixels(const RenderTexture& texture) {
    if (!device_) return std::nullopt;
    return device_->ReadPixels(&texture);
}

std::optional<Texture2D> Renderer::CaptureScreen(int superSize) {
    if (!device_) return std::nullopt;
    if (superSize < 1 || superSize > 8) {
        log_.Warning("Screenshot size multiplier " + std::to_string(superSize) + " is outside 1..8; using " +
                     std::to_string(superSize < 1 ? 1 : 8));
        superSize = superSize < 1 ? 1 : 8;
    }
    // Sized before the override is set, because ScreenWidth and ScreenHeight would then report the
    // override's own size. An 800x600 screen at 2 gives 1600x1200. The override is dropped after
    // rendering so that later frames go to the window again.
    auto target = std::make_shared<RenderTexture>(ScreenWidth() * superSize, ScreenHeight() * superSize, 24);
    screenOverride_ = target;
    RenderFrame();
    screenOverride_.reset();
    return device_->ReadPixels(target.get());
}

void Renderer::RequestScreenshot(std::filesystem::path path, int superSize) {
    // Headless runtimes never reach EndFrame here, so the refusal is logged at once.
    if (!device_) {
        log_.Warning("No graphics device: screenshots are not taken");
        return;
    }
    screenshots_.push_back({std::move(path), superSize});
}

void Renderer::WriteScreenshots() {
    std::vector<Screenshot> pending;
    // Taking the list first means a request made while a capture renders waits for the next frame,
    // and does not change the list being walked.
    pending.swap(screenshots_);
    for (const Screenshot& shot : pending) {
        auto image = CaptureScreen(shot.superSize);
        // This text stands when CaptureScreen returns no image; a failed write can replace it
        // through the pointer.
        std::string error = "nothing was rendered";
        if (image && ImageCodec::WriteFile(shot.path, *image, &error))
            log_.Info("Screenshot saved to " + shot.path.string());
        else
            log_.Error("Could not save the screenshot " + shot.path.string() + ": " + error);
    }
}

// Reuses a free texture only on an exact match of size and depth, and otherwise adds one. A reused
// texture is not cleared here, so a user should expect old contents. Sizes are raised to 1 first,
// as RenderTexture does, so that the comparison can match.
std::shared_ptr<RenderTexture> Renderer::GetTemporary(int width, int height, int depthBits) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    for (Temporary& t : temporaries_)
        if (!t.inUse && t.texture->Width() == width && t.texture->Height() == height &&
            t.texture->DepthBits() == depthBits) {
            t.inUse = true;
            return t.texture;
        }
    temporaries_.push_back(
        {std::make_shared<RenderTexture>(width, height, depthBits), true, framesRendered_});
    return temporaries_.back().texture;
}

// The idle count starts at release, not at hand-out. A null pointer matches no entry and is
// ignored without a warning.
void Renderer::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (Temporary& t : temporaries_)
        if (t.texture == texture) {
            t.inUse = false;
            t.lastUsedFrame = framesRendered_;
            return;
        }
    if (texture) log_.Warning("ReleaseTemporary: the render texture was not handed out by GetTemporary");
}

void Renderer::FreeIdleTemporaries() {
    std::erase_if(temporaries_, [this](const Temporary& t) {
        // Released at frame count 10, a texture is kept through 13 and freed at 14. One still in
        // use is kept however old it is.
        return !t.inUse && framesRendered_ - t.lastUsedFrame > kTemporaryIdleFrames;
    });
}

void Renderer::Register(Camera* camera) {
    Add(cameras_, camera);
}
void Renderer::Unregister(Camera* camera) {
    Remove(cameras_, camera);
}
void Renderer::Register(MeshRenderer* renderer) {
    Add(renderers_, renderer);
}
void Renderer::Unregister(MeshRenderer* renderer) {
    Remove(renderers_, renderer);
}
void Renderer::Register(Light* light) {
    Add(lights_, light);
}
void Renderer::Unregister(Light* light) {
    Remove(lights_, light);
}

// The pointers hold only until a camera is destroyed, so a caller that runs other code in between
// should wrap them in Refs, as RenderFrame does.
std::vector<Camera*> Renderer::Cameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& ref : cameras_)
        if (Camera* c = ref.Get(); c && !c->IsDestroyed()) out.push_back(c);
    return out;
}

}  // namespace engine

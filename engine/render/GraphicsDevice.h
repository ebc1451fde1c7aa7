#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Window.h"

namespace engine {

class Log;
class Material;
class Mesh;
class RenderTexture;

// What every shader of one camera pass sees (see Shader for the uniform names).
struct FrameUniforms {
    static constexpr int kMaxLights = 4;
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewToWorldDir;  // the inverse view without its translation
    Vector3 cameraPosition;
    Color ambient;
    int lightCount = 0;
    Vector4 lightDirection[kMaxLights];  // toward the light
    Vector4 lightColor[kMaxLights];
    float time = 0.0f;
    // Colours above are linear (decoded from how they were authored). Fog: mode (0 none, 1 linear,
    // 2 exponential, 3 exponential squared; negative: per vertex), start, end, density.
    Vector4 fogParams;
    Color fogColor;
    // The first light's shadow, when shadowParams.x (its strength) is above 0; see BeginShadowPass.
    Matrix4x4 worldToShadow;
    Vector4 shadowParams;  // strength, one texel of the map, normal offset, taps a side
    Vector4 shadowFade;    // distances from the camera over which shadows fade out
};

struct DrawState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool zWrite = true;
    bool depthTest = true;
    // Which winding faces the viewer in window coordinates: clockwise unless the view or the object mirrors.
    bool clockwiseFront = true;
};

// The GL side of rendering: one window and its context, plus the GPU copies of meshes, textures, render
// targets and compiled shaders, made on first use and freed once their CPU-side owner is gone. All calls
// must come from the thread that created it.
class GraphicsDevice {
  public:
    // Whether a GL context can be made here at all (with the current SDL_VIDEODRIVER); tried once per
    // process.
    static bool OffscreenAvailable();
    // nullptr, with the reason logged, when the window or context cannot be made.
    static std::shared_ptr<GraphicsDevice> Create(const WindowOptions& options, Log& log);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    Window& GetWindow();
    GraphicsApi Api() const;
    // The context's own description ("4.5 (Core Profile) Mesa ...").
    std::string VersionString() const;

    // Makes the context current and frees GPU copies of data that no longer exists.
    void BeginFrame();
    // The screen (nullptr) or a render texture; false (with an error line) when its buffers cannot be made.
    bool BindTarget(const RenderTexture* target);
    void SetViewport(const Rect& pixels);
    void Clear(bool color, const Color& clearColor, bool depth);

    void SetFrameUniforms(const FrameUniforms& frame);
    // Selects the shader's program; false when it does not compile or link (logged once per shader).
    bool UseShader(const Shader& shader);
    // Material values for the selected shader's properties, the shader's defaults for the rest.
    void SetMaterial(const Shader& shader, const Material* material);
    void SetObject(const Matrix4x4& objectToWorld, bool receiveShadows = true);
    void DrawMesh(const Mesh& mesh, int submesh, const DrawState& state);
    // A full-screen triangle for the selected skybox shader.
    void DrawSky();

    // The shadow map: depth seen from the light through `lightViewProjection`, `size` texels a side.
    // Between Begin and End only DrawShadowCaster draws; the map is what later frames' shadowParams refer
    // to. False when the map cannot be made (then draw without shadows).
    bool BeginShadowPass(int size, const Matrix4x4& lightViewProjection);
    void DrawShadowCaster(const Mesh& mesh, int submesh, const Matrix4x4& objectToWorld);
    void EndShadowPass();

    // Multisampled render textures are drawn into a separate buffer; this copies it into the texture
    // that materials sample and ReadPixels reads. Nothing for single-sampled ones.
    void Resolve(const RenderTexture& target);
    // Copies `source`'s colour (resolving it first) onto `destination` (nullptr: the screen), same size.
    void Blit(const RenderTexture& source, const RenderTexture* destination);
    // Most samples a multisampled buffer may have here (1: none).
    int MaxSamples() const;

    // The whole target (bottom row first, as Texture2D keeps it); nullopt when the target cannot be bound.
    // The screen (nullptr) reads the frame being drawn: only meaningful between drawing and Present().
    // Multisampled targets are resolved first.
    std::optional<Texture2D> ReadPixels(const RenderTexture* target);
    // Only the pixels of `pixels` (in target pixels, from the bottom left), clipped to the target.
    std::optional<Texture2D> ReadPixels(const RenderTexture* target, const Rect& pixels);
    void Present();
    // Waits until the GPU has done everything sent so far; for measuring, never in a frame.
    void Finish();

    // Compiles and links the shader for this context without using it; the driver's message on failure.
    bool Compiles(const Shader& shader, std::string* error);
    // Running totals since the device was made: draw calls and triangles of camera passes, and draw calls
    // of shadow passes (counted apart).
    uint64_t DrawCalls() const { return drawCalls_; }
    uint64_t TrianglesDrawn() const { return triangles_; }
    uint64_t ShadowDrawCalls() const { return shadowDrawCalls_; }

  private:
    struct Impl;
    GraphicsDevice(std::unique_ptr<Window> window, Log& log);

    std::unique_ptr<Impl> impl_;
    uint64_t drawCalls_ = 0;
    uint64_t triangles_ = 0;
    uint64_t shadowDrawCalls_ = 0;
};

}  // namespace engine

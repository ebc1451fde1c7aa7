#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Window.h"

namespace engine {

class Camera;
class GraphicsDevice;
class Light;
class Log;
class MeshRenderer;
class RenderTexture;
class Runtime;

// Draws the runtime's scenes. One per runtime (Renderer::Of); cameras, lights and mesh renderers register
// with it while enabled. Without a graphics device (headless runs, most tests) it keeps that bookkeeping
// and draws nothing. Attached with a device it is the runtime's render attachment: at the end of each frame
// every enabled camera of the active and the persistent scene draws, in ascending depth, then the frame is
// presented and any requested screenshots are written.
class Renderer : public RuntimeAttachment, public std::enable_shared_from_this<Renderer> {
  public:
    explicit Renderer(Runtime& runtime);
    ~Renderer() override;

    static Renderer& Of(Runtime& runtime);

    // Draws through `device` from now on; the first call adds the renderer to the runtime's attachments.
    void Attach(std::shared_ptr<GraphicsDevice> device);
    // Opens a window (hidden, for tests) and attaches it; false, with the reason logged, when it cannot.
    bool AttachWindow(const WindowOptions& options);
    GraphicsDevice* Device() const { return device_.get(); }

    // The screen's size in pixels: the window's drawable, the enlarged capture target while a screenshot
    // renders, or the headless size without a device.
    int ScreenWidth() const;
    int ScreenHeight() const;
    void SetHeadlessScreenSize(int width, int height);

    // Reversed back-face culling for what is drawn from now on (a mirrored view turns every face around).
    bool InvertCulling() const { return invertCulling_; }
    void SetInvertCulling(bool invert) { invertCulling_ = invert; }

    void EndFrame(Runtime& runtime) override;
    // Every enabled camera, in depth order, then the overlays, without presenting.
    void RenderFrame();
    // Drawn after every camera onto the screen's target (the enlarged one while a screenshot renders),
    // in the order added, before the frame is presented. Dropped once `owner` has expired.
    void AddOverlay(std::weak_ptr<const void> owner, std::function<void(const RenderTexture* target)> draw);
    // One camera to its target, now. Nested calls (a camera rendered from OnWillRenderObject) are allowed
    // a few levels deep.
    void RenderCamera(Camera& camera);

    // What a render texture holds now.
    std::optional<Texture2D> ReadPixels(const RenderTexture& texture);
    // The screen as the cameras draw it now, `superSize` times larger each way (1..8), rendered into a
    // temporary target. nullopt without a device.
    std::optional<Texture2D> CaptureScreen(int superSize = 1);
    // Written as PNG at the end of this frame, after the cameras have drawn.
    void RequestScreenshot(std::filesystem::path path, int superSize);

    // A pooled render texture of exactly this size and depth, unused by anyone else.
    std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits);
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(MeshRenderer* renderer);
    void Unregister(MeshRenderer* renderer);
    void Register(Light* light);
    void Unregister(Light* light);
    // Enabled cameras, in the order they were enabled.
    std::vector<Camera*> Cameras() const;

    uint64_t FramesRendered() const { return framesRendered_; }

    // What the frames drawn now spend: the platform's quality level, read at the start of each frame.
    const RenderQuality& Quality() const { return quality_; }
    // Samples per pixel the screen is drawn with now (the quality's, within what the device allows).
    int ScreenSamples() const;

  private:
    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        uint64_t lastUsedFrame = 0;
    };
    struct Overlay {
        std::weak_ptr<const void> owner;
        std::function<void(const RenderTexture*)> draw;
    };
    struct Screenshot {
        std::filesystem::path path;
        int superSize = 1;
    };

    struct ShadowSetup;
    void DrawCamera(Camera& camera);
    // Draws the main light's shadow map for this camera's view; false when nothing casts or shadows are off.
    bool DrawShadowMap(Camera& camera, const Light& light, int mask, ShadowSetup& out);
    // Where cameras drawing to "the screen" draw now.
    const RenderTexture* ScreenTarget() const;
    void WriteScreenshots();
    void FreeIdleTemporaries();

    Runtime& runtime_;
    Log& log_;
    std::shared_ptr<GraphicsDevice> device_;
    bool attached_ = false;
    int headlessWidth_ = 1280;
    int headlessHeight_ = 720;
    // While set, cameras drawing to the screen draw here instead (enlarged screenshots).
    std::shared_ptr<RenderTexture> screenOverride_;
    // The multisampled buffer screen cameras draw into during RenderFrame, resolved onto the screen (or
    // the enlarged target) before the overlays.
    std::shared_ptr<RenderTexture> screenBuffer_;
    bool drawingToScreenBuffer_ = false;
    RenderQuality quality_ = RenderQuality::ForLevel(3);
    bool invertCulling_ = false;
    int nesting_ = 0;
    uint64_t framesRendered_ = 0;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<MeshRenderer>> renderers_;
    std::vector<Ref<Light>> lights_;
    std::vector<Temporary> temporaries_;
    std::vector<Screenshot> screenshots_;
    std::vector<Overlay> overlays_;
    std::set<std::string> reportedSkyboxOnMesh_;
};

}  // namespace engine

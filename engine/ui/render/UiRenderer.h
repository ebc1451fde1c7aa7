#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Text.h"
#include "engine/ui/render/GlyphAtlas.h"
#include "engine/ui/render/UiDrawList.h"

namespace engine {

class Graphic;
class InputField;
class Material;
class Mesh;
class RenderTexture;
class Renderer;
class Runtime;
class Texture;
class UiScreen;

// Draws the UI over what the cameras drew: every root canvas in sorting order, the caret of the
// focused input field, then the developer panels (ImmediateGui) of the frame. One per runtime
// (UiRenderer::Of), which also points UiScreen at the renderer's screen and makes the EventSystem.
//
// DrawOverlay must run after the cameras and before the frame is presented; the renderer's
// end-of-frame pass is where it belongs. Everything up to the GL calls (BuildDrawList) works without
// a graphics device.
class UiRenderer {
  public:
    static constexpr const char* kShaderName = "UI/Default";

    explicit UiRenderer(Runtime& runtime);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static UiRenderer& Of(Runtime& runtime);

    // Draws the frame's UI onto `target` (nullptr: the screen) over what is there; nothing without a
    // graphics device. With `only`, just that graphic, as it would be drawn now (its canvas groups'
    // alpha, its masks' clip) and without the developer panels: how a check sees whether one element
    // shows at all.
    void DrawOverlay(const RenderTexture* target = nullptr, const Graphic* only = nullptr);
    // The triangles DrawOverlay would draw now, in screen pixels; atlas coordinates already normalized.
    void BuildDrawList(UiDrawList& out, const Graphic* only = nullptr);

    // Screen-pixel drawing for the developer panels (origin bottom-left), in the default font.
    void AddScreenRect(UiDrawList& out, const Rect& rect, const Color& color);
    void AddScreenText(UiDrawList& out, std::string_view text, const Rect& rect, int pixelSize,
                       TextAnchor anchor, bool wrap, const Color& color);

    const GlyphAtlas& Atlas() const { return atlas_; }
    uint64_t DrawCalls() const { return drawCalls_; }

  private:
    // Lets the renderer drop the overlay once this goes.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    struct CachedTexture {
        std::weak_ptr<const Texture2D> source;
        std::shared_ptr<Texture> texture;
    };

    void AddEntry(const CanvasOrder::Entry& entry, const InputField* focused, UiDrawList& out);
    std::shared_ptr<Texture> TextureOf(const std::shared_ptr<const Texture2D>& image);
    // To screen space, tinted and faded, then into the list.
    static void Emit(std::vector<UiVertex>& local, const Matrix4x4& toScreen, const Color& tint, float alpha,
                     bool snapGlyphs, const std::shared_ptr<Texture>& texture, bool atlasUv, const Rect* clip,
                     UiDrawList& out);

    Runtime& runtime_;
    Renderer& renderer_;
    UiScreen& screen_;
    GlyphAtlas atlas_;
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::map<const Texture2D*, CachedTexture> textures_;
    UiDrawList list_;
    uint64_t drawCalls_ = 0;
};

}  // namespace engine

/*
 * Turns the scene's UI into screen-pixel triangles and draws them over a render target.
 * BuildDrawList walks the canvas entries, AddEntry builds each graphic's vertices in its own
 * space, and Emit transforms, tints and stores them; the developer panels add theirs through
 * AddScreenRect and AddScreenText. DrawOverlay then packs the list into one mesh, with a submesh
 * for each batch, and issues the draws. Glyph vertices carry atlas texels until the frame's last
 * glyph has been requested, so the order inside BuildDrawList matters.
 */
#include "engine/ui/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/render/FontLibrary.h"
#include "engine/ui/render/GraphicEffects.h"
#include "engine/ui/render/ImageGeometry.h"
#include "engine/ui/render/ImmediateGuiPainter.h"
#include "engine/ui/render/TextGenerator.h"

namespace engine {

namespace {

// UI vertices carry their colour in the mesh's spare channels: rgb in the normal, alpha in the
// position's z (positions are flat screen pixels).
const char* kUiVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
uniform vec4 _ViewRect;
out vec4 v_Color;
out vec2 v_Uv;
void main() {
    v_Color = vec4(a_Normal, a_Position.z);
    v_Uv = a_Uv;
    vec2 ndc = (a_Position.xy - _ViewRect.xy) / _ViewRect.zw * 2.0 - 1.0;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec4 v_Color;
in vec2 v_Uv;
uniform sampler2D _MainTex;
layout(location = 0) out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color;
}
)";

void RegisterShader(Runtime& runtime) {
    ShaderLibrary& library = ShaderLibrary::Of(runtime);
    // A shader already registered under this name is kept, so running this again changes nothing.
    if (library.Find(UiRenderer::kShaderName)) return;
    auto shader = std::make_unique<Shader>(UiRenderer::kShaderName, kUiVertex, kUiFragment);
    shader->SetBlend(BlendMode::Alpha).SetCull(CullMode::Off).SetZWrite(false).SetRenderQueue(3000);
    ShaderProperty texture;
    texture.name = "_MainTex";
    texture.type = ShaderPropertyType::Texture;
    texture.defaultTexture = "white";
    shader->AddProperty(texture);
    ShaderProperty view;
    view.name = "_ViewRect";
    view.type = ShaderPropertyType::Vector;
    // The vertex shader divides by zw, so the default has an extent of 1 and not 0.
    view.defaultValue = Vector4(0, 0, 1, 1);
    shader->AddProperty(view);
    library.Register(std::move(shader));
}

// True when x and y do not mix, so scaling, flips and half turns pass. A rotation of one degree
// gives about 0.017 off the diagonal and fails.
bool AxisAligned(const Matrix4x4& m) {
    return std::fabs(m(0, 1)) < 1e-5f && std::fabs(m(1, 0)) < 1e-5f;
}

}  // namespace

UiRenderer::UiRenderer(Runtime& runtime)
    : runtime_(runtime),
      renderer_(Renderer::Of(runtime)),
      screen_(UiScreen::Of(runtime)),
      mesh_(std::make_shared<Mesh>("UI")) {
    Renderer* renderer = &renderer_;
    screen_.SetSource([renderer] {
        return Vector2(static_cast<float>(renderer->ScreenWidth()),
                       static_cast<float>(renderer->ScreenHeight()));
    });
    EventSystem::Of(runtime);
    RegisterShader(runtime);
    // The UI goes on top of every camera, before the frame is presented (screenshots include it).
    renderer_.AddOverlay(alive_, [this](const RenderTexture* target) { DrawOverlay(target); });
}

// The screen's callback holds a plain pointer to the renderer, so it is replaced with an empty one
// here. The overlay callback captures this object and is tied to alive_ instead.
UiRenderer::~UiRenderer() {
    screen_.SetSource({});
}

UiRenderer& UiRenderer::Of(Runtime& runtime) {
    return runtime.Process<UiRenderer>();
}

// Gives the drawable texture for an image, creating it on first use. A null or empty image yields
// nullptr, which the draw list treats as plain white, so the graphic shows just its vertex
// colours.
std::shared_ptr<Texture> UiRenderer::TextureOf(const std::shared_ptr<const Texture2D>& image) {
    if (!image || image->IsEmpty()) return nullptr;
    auto it = textures_.find(image.get());
    // The key is a raw address, which a new image can reuse after the old one is freed. Comparing
    // the locked weak pointer tells them apart, and a stale entry is overwritten below.
    if (it != textures_.end() && it->second.source.lock() == image) return it->second.texture;
    auto texture = std::make_shared<ImageTexture>(*image);
    texture->SetMipmaps(false);
    texture->SetWrap(TextureWrapMode::Clamp);
    textures_[image.get()] = {image, texture};
    return texture;
}

// Changes local in place, so a caller must not reuse the vertices as untransformed ones
// afterwards.
void UiRenderer::Emit(std::vector<UiVertex>& local, const Matrix4x4& m, const Color& tint, float alpha,
                      bool snapGlyphs, const std::shared_ptr<Texture>& texture, bool atlasUv,
                      const Rect* clip, UiDrawList& out) {
    if (local.empty()) return;
    for (UiVertex& v : local) {
        Vector3 p = m.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0.0f));
        v.position = Vector2(p.x, p.y);
        // Alphas multiply: a colour alpha of 0.8 with a tint alpha of 0.5 and a group alpha of 0.5
        // ends at 0.2.
        v.color = v.color * tint;
        v.color.a *= alpha;
    }
    // Glyphs land on whole pixels, where their bitmaps were rasterised for.
    if (snapGlyphs && AxisAligned(m)) {
        // Each run of six vertices is taken as one glyph, so text geometry must keep that grouping
        // through the effects applied before this.
        for (size_t g = 0; g + 6 <= local.size(); g += 6) {
            float minX = local[g].position.x, minY = local[g].position.y;
            for (size_t k = g; k < g + 6; ++k) {
                minX = std::min(minX, local[k].position.x);
                minY = std::min(minY, local[k].position.y);
            }
            // One shift for all six vertices keeps the glyph's size: a left edge at 10.3 moves the
            // whole quad by -0.3. Rounding the vertices separately could stretch it.
            Vector2 shift(std::round(minX) - minX, std::round(minY) - minY);
            for (size_t k = g; k < g + 6; ++k) local[k].position += shift;
        }
    }
    out.Add(texture, atlasUv, clip, local);
}

// Handles Text, Image and RawImage; another kind of graphic adds nothing. Effects run before Emit,
// while the vertices are still in the same space as rect.
void UiRenderer::AddEntry(const CanvasOrder::Entry& entry, const InputField* focused, UiDrawList& out) {
    Graphic& graphic = *entry.graphic;
    const SceneObject& object = graphic.GetObject();
    Rect rect;
    Matrix4x4 toScreen;
    if (!RectTransform::Resolve(object, &rect, &toScreen)) return;
    const Rect* clip = entry.clipped ? &entry.clip : nullptr;
    const Color tint = graphic.CurrentTint();
    std::vector<UiVertex> verts;

    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        const FontFace* face = FontLibrary::Of(runtime_).Face(text->Font(), text->Style());
        if (!face) return;
        // Text is laid out at the canvas scale so that glyphs are rasterised at their pixel size:
        // font size 14 at scale 2 uses 28-pixel glyphs, while their boxes stay in layout units.
        const float ppu = entry.canvas->ScaleFactor();
        TextGenerator::Result layout =
            TextGenerator::Generate(text->GetText(), rect, TextGenerationSettings::For(*text, face, ppu));
        for (const TextGenerator::Glyph& g : layout.glyphs) {
            const GlyphAtlas::Entry* e = atlas_.Find(*face, layout.pixelSize, g.glyph);
            // A glyph without an atlas entry is left out; the others keep their places, since the
            // layout is already done.
            if (!e) continue;
            // The source rectangle is in atlas texels, which is why Emit gets atlasUv as true
            // below.
            ImageGeometry::Quad(verts, g.box,
                                Rect(static_cast<float>(e->x), static_cast<float>(e->y),
                                     static_cast<float>(e->width), static_cast<float>(e->height)),
                                text->GetColor());
        }
        GraphicEffects::Apply(object, verts, rect);
        Emit(verts, toScreen, tint, entry.groupAlpha, true, atlas_.Texture(), true, clip, out);

        // The caret is emitted after its own text and therefore lies over it. It takes the group's
        // fade and the clip but not the graphic's tint.
        if (focused && focused->TextComponent() == text && focused->CaretVisible() &&
            !layout.carets.empty()) {
            // The field's position may not match the text being laid out, so it is clamped; the
            // last index is the place after the final character.
            int index = std::clamp(focused->CaretPosition(), 0, static_cast<int>(layout.carets.size()) - 1);
            const TextGenerator::Caret& caret = layout.carets[index];
            float top = rect.YMax(), height = rect.height;
            // Truncation can leave no visible line at all, and the caret then spans the whole
            // rectangle.
            if (caret.line < static_cast<int>(layout.lines.size())) {
                top = layout.lines[caret.line].top;
                height = layout.lines[caret.line].height;
            }
            // The caret width is divided by the scale to get layout units. A width of 1 at scale 4
            // gives 0.25, which is raised to 0.5 below.
            float width = focused->CaretWidth() / (ppu > 0.0f ? ppu : 1.0f);
            std::vector<UiVertex> bar;
            ImageGeometry::Quad(bar, Rect(caret.x, top - height, std::max(width, 0.5f), height),
                                Rect(0, 0, 1, 1), focused->CaretColor());
            Emit(bar, toScreen, Color::White(), entry.groupAlpha, false, nullptr, false, clip, out);
        }
        return;
    }
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        std::shared_ptr<const Sprite> sprite = image->ActiveSprite();
        auto* rt = image->GetRectTransform();
        // Without a RectTransform the centre serves as the pivot.
        ImageGeometry::Build(*image, sprite.get(), rect, rt ? rt->Pivot() : Vector2(0.5f, 0.5f),
                             image->GetColor(), verts);
        GraphicEffects::Apply(object, verts, rect);
        Emit(verts, toScreen, tint, entry.groupAlpha, false, sprite ? TextureOf(sprite->Texture()) : nullptr,
             false, clip, out);
        return;
    }
    if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        // A texture set directly wins; otherwise the Texture2D goes through the cache.
        std::shared_ptr<Texture> texture =
            raw->GetTexture() ? raw->GetTexture() : TextureOf(raw->GetTexture2D());
        ImageGeometry::Quad(verts, rect, raw->UvRect(), raw->GetColor());
        GraphicEffects::Apply(object, verts, rect);
        Emit(verts, toScreen, tint, entry.groupAlpha, false, texture, false, clip, out);
    }
}

// The rectangle is already in screen pixels, so it skips Emit and enters the list unclipped.
void UiRenderer::AddScreenRect(UiDrawList& out, const Rect& rect, const Color& color) {
    std::vector<UiVertex> verts;
    ImageGeometry::Quad(verts, rect, Rect(0, 0, 1, 1), color);
    out.Add(nullptr, false, nullptr, verts);
}

// pixelsPerUnit stays at its default of 1, so layout units equal screen pixels and rect needs no
// conversion.
void UiRenderer::AddScreenText(UiDrawList& out, std::string_view text, const Rect& rect, int pixelSize,
                               TextAnchor anchor, bool wrap, const Color& color) {
    const FontFace* face = FontLibrary::Of(runtime_).Face(FontLibrary::kDefaultFont, FontStyle::Normal);
    if (!face || text.empty()) return;
    TextGenerationSettings s;
    s.font = face;
    s.fontSize = pixelSize;
    s.alignment = anchor;
    s.horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    // No line is dropped for lack of height; rect is passed as the clip below, so a line that only
    // partly fits is cut there.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextGenerator::Result layout = TextGenerator::Generate(text, rect, s);
    std::vector<UiVertex> verts;
    for (const TextGenerator::Glyph& g : layout.glyphs) {
        const GlyphAtlas::Entry* e = atlas_.Find(*face, layout.pixelSize, g.glyph);
        if (!e) continue;
        ImageGeometry::Quad(verts, g.box,
                            Rect(static_cast<float>(e->x), static_cast<float>(e->y),
                                 static_cast<float>(e->width), static_cast<float>(e->height)),
                            color);
    }
    Emit(verts, Matrix4x4::Identity(), Color::White(), 1.0f, true, atlas_.Texture(), true, &rect, out);
}

// Rebuilds out from nothing. Later additions cover earlier ones, so canvas entries go in as
// collected and the developer panels last.
void UiRenderer::BuildDrawList(UiDrawList& out, const Graphic* only) {
    out.Clear();
    atlas_.BeginFrame(runtime_.GetLog());
    // Drops textures whose image is gone; the cache holds images only weakly and does not keep
    // them alive.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });

    const InputField* focused = nullptr;
    // A caret needs a selected object with an InputField that also reports focus; otherwise
    // focused stays null and none is drawn.
    if (SceneObject* selected = EventSystem::Of(runtime_).CurrentSelectedGameObject())
        if (auto* field = selected->GetComponent<InputField>(); field && field->IsFocused()) focused = field;

    for (const CanvasOrder::Entry& entry : CanvasOrder::Collect(runtime_))
        if (entry.draws && (!only || entry.graphic == only)) AddEntry(entry, focused, out);

    ImmediateGui& gui = runtime_.Process<ImmediateGui>();
    if (!only && !gui.Elements().empty()) {
        Vector2 pointer(runtime_.Process<Input>().MousePosition());
        ImmediateGuiPainter::Paint(gui.Elements(), screen_.Size().y, pointer, *this, out);
    }
    // Glyph lookups above may still add to the atlas, so the upload and the division by its size
    // wait until all text is in. A texel at 64 in an atlas 256 wide becomes 0.25.
    atlas_.Upload();
    out.NormalizeAtlasUv(static_cast<float>(atlas_.Width()), static_cast<float>(atlas_.Height()));
}

void UiRenderer::DrawOverlay(const RenderTexture* target, const Graphic* only) {
    GraphicsDevice* device = renderer_.Device();
    if (!device) return;
    // The list is built before the target is bound, so an empty one leaves the device's target and
    // state untouched.
    BuildDrawList(list_, only);
    const auto& batches = list_.Batches();
    if (batches.empty()) return;
    const Shader* shader = ShaderLibrary::Of(runtime_).Find(kShaderName);
    if (!shader) return;

    const auto& source = list_.Vertices();
    std::vector<Vector3> positions(source.size()), colours(source.size());
    std::vector<Vector2> uv(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const UiVertex& v = source[i];
        // Packs the colour the way the vertex shader unpacks it: alpha in z, rgb in the normal.
        // Changing one side means changing the other.
        positions[i] = Vector3(v.position.x, v.position.y, v.color.a);
        colours[i] = Vector3(v.color.r, v.color.g, v.color.b);
        uv[i] = v.uv;
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(positions));
    mesh_->SetNormals(std::move(colours));
    mesh_->SetUv(std::move(uv));
    mesh_->SetSubMeshCount(static_cast<int>(batches.size()));
    for (size_t s = 0; s < batches.size(); ++s) {
        std::vector<uint32_t> indices(batches[s].count);
        // Vertices are not shared, so the indices just count up: a batch with first 6 and count 3
        // gets 6, 7, 8.
        for (size_t k = 0; k < indices.size(); ++k) indices[k] = static_cast<uint32_t>(batches[s].first + k);
        mesh_->SetTriangles(std::move(indices), static_cast<int>(s));
    }

    if (!device->BindTarget(target)) return;
    const float width = static_cast<float>(target ? target->Width() : renderer_.ScreenWidth());
    const float height = static_cast<float>(target ? target->Height() : renderer_.ScreenHeight());
    FrameUniforms frame;
    frame.time = runtime_.Clock().Time();
    device->SetFrameUniforms(frame);
    if (!device->UseShader(*shader)) return;
    while (materials_.size() < batches.size()) materials_.push_back(std::make_shared<Material>(kShaderName));

    DrawState state;
    state.blend = BlendMode::Alpha;
    state.cull = CullMode::Off;
    state.zWrite = false;
    state.depthTest = false;
    const uint64_t callsBefore = device->DrawCalls();
    // Batch s uses submesh s and material s. The material list grows to the largest batch count
    // seen and is reused, so texture and view rectangle are set again for each draw.
    for (size_t s = 0; s < batches.size(); ++s) {
        const UiDrawList::Batch& b = batches[s];
        float x0 = 0.0f, y0 = 0.0f, x1 = width, y1 = height;
        if (b.clipped) {
            // The clip is widened to whole pixels and then limited to the target: 10.4 to 20.2
            // becomes 10 to 21.
            x0 = std::max(x0, std::floor(b.clip.XMin()));
            y0 = std::max(y0, std::floor(b.clip.YMin()));
            x1 = std::min(x1, std::ceil(b.clip.XMax()));
            y1 = std::min(y1, std::ceil(b.clip.YMax()));
        }
        // A clip that misses the target leaves no area, which would also make the shader divide by
        // zero or a negative extent.
        if (x1 <= x0 || y1 <= y0) continue;
        // The viewport is the clip: what falls outside it is cut off by the rasteriser.
        Material& material = *materials_[s];
        material.SetTexture("_MainTex", b.texture);
        // _ViewRect must equal the viewport so that clipping does not move or scale anything. With
        // x0 = 100 and a width of 200, x = 200 maps to 0 in clip space, the viewport's centre,
        // which is pixel 200 again.
        material.SetVector("_ViewRect", Vector4(x0, y0, x1 - x0, y1 - y0));
        device->SetViewport(Rect(x0, y0, x1 - x0, y1 - y0));
        device->SetMaterial(*shader, &material);
        device->SetObject(Matrix4x4::Identity());
        device->DrawMesh(*mesh_, static_cast<int>(s), state);
    }
    // Adds only the draws made here, as the device's counter also covers other passes.
    drawCalls_ += device->DrawCalls() - callsBefore;
    // Puts back the full viewport, since the last batch may have left a small clipped one.
    device->SetViewport(Rect(0, 0, width, height));
}

}  // namespace engine

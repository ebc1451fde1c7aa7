/*
 * Normalises the size, depth and sample count that describe a render texture, calling MarkChanged
 * once new values are stored. Temporary textures are passed on to the runtime's Renderer, which
 * owns the pool.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {
int AtLeastOne(int v) {
    return v < 1 ? 1 : v;
}
// Negative depths become 0, 8 becomes 16 and 32 becomes 24. GetTemporary applies this before
// asking the pool, which compares depths exactly: an unrounded 32 would match no pooled texture.
int NormalDepth(int bits) {
    return bits <= 0 ? 0 : (bits <= 16 ? 16 : 24);
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : width_(AtLeastOne(width)),
      height_(AtLeastOne(height)),
      depthBits_(NormalDepth(depthBits)),
      format_(format) {
    SetFilter(FilterMode::Bilinear);
    SetWrap(TextureWrapMode::Clamp);
}

void RenderTexture::SetSize(int width, int height) {
    width_ = AtLeastOne(width);
    height_ = AtLeastOne(height);
    MarkChanged();
}

void RenderTexture::SetAntiAliasing(int samples) {
    samples = samples < 1 ? 1 : (samples > 16 ? 16 : samples);
    if (samples == antiAliasing_) return;
    antiAliasing_ = samples;
    MarkChanged();
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(Runtime& runtime, int width, int height,
                                                           int depthBits) {
    return Renderer::Of(runtime).GetTemporary(width, height, NormalDepth(depthBits));
}

void RenderTexture::ReleaseTemporary(Runtime& runtime, const std::shared_ptr<RenderTexture>& texture) {
    Renderer::Of(runtime).ReleaseTemporary(texture);
}

}  // namespace engine

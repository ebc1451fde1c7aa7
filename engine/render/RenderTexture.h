#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Runtime;

enum class RenderTextureFormat { RGBA8 };

// A colour buffer (RGBA8) with an optional depth buffer that cameras draw into and materials sample.
// Only a description until the graphics device first uses it; changing the size makes a new GPU copy
// (and loses the old contents).
class RenderTexture : public Texture {
  public:
    // depthBits: 0 (none), 16, or 24 (anything above 16 gets 24 bits with stencil).
    RenderTexture(int width, int height, int depthBits = 24,
                  RenderTextureFormat format = RenderTextureFormat::RGBA8);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int DepthBits() const { return depthBits_; }
    RenderTextureFormat Format() const { return format_; }
    // Sizes below 1 become 1.
    void SetSize(int width, int height);
    // Samples per pixel (1: no multisampling; rounded down to what the device allows). A multisampled
    // texture is resolved when it is sampled or read, and by the renderer after each camera draws it.
    int AntiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(int samples);

    // A pooled texture of this size and depth, handed out to one user until released; unused ones are
    // freed after a few frames. Hold the pointer only until ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(Runtime& runtime, int width, int height,
                                                       int depthBits = 0);
    static void ReleaseTemporary(Runtime& runtime, const std::shared_ptr<RenderTexture>& texture);

  private:
    int width_;
    int height_;
    int depthBits_;
    RenderTextureFormat format_;
    int antiAliasing_ = 1;
};

}  // namespace engine

#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {

class Material;
class Runtime;

// Ready-made materials for the world. Each call makes a new material (share it between renderers that
// look alike: static batching merges meshes that share one). Colours are as seen on screen.
class Materials {
  public:
    // "Standard": plain paint, plastic or metal. Glossiness 0 (matt) .. 1 (polished).
    static std::shared_ptr<Material> Lit(const Color& color, float glossiness = 0.3f, float metallic = 0.0f);
    // A procedural surface repeated `tiling` times across the mesh's 0..1 uv (so a 40 m road with uv 0..1
    // and tiling (1, 10) repeats the texture every 4 m along v), with its normal map where it has one.
    // PaintedLines comes as a cutout: the worn-through texels are not drawn.
    static std::shared_ptr<Material> Surface(Runtime& runtime, SurfaceTexture surface,
                                             const Vector2& tiling = {1, 1},
                                             const Color& tint = Color::White());
    // Lamps, lit screens, brake lights: `glow` is added on top of the lit `color` and shows in the dark;
    // fog still covers it with distance.
    static std::shared_ptr<Material> Emissive(const Color& color, const Color& glow);
    // "Transparent/Glass": `tint`'s alpha is how much of what lies behind is hidden at a straight look
    // (more at grazing angles, where the sky colour shows). Drawn after the opaque world, casting no shadow.
    static std::shared_ptr<Material> Glass(const Color& tint = Color(0.55f, 0.65f, 0.72f, 0.35f),
                                           const Color& reflection = Color(0.78f, 0.86f, 0.94f, 1.0f));
};

}  // namespace engine

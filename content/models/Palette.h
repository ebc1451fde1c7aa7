#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/ProceduralTextures.h"

namespace engine {
class Material;
class Runtime;
}  // namespace engine

// The materials models and scenery are drawn with, one per look for the whole run, so that every
// piece of one colour shares a material (and the renderer can draw them together).
namespace content::models {

// A lit surface of one colour; `gloss` 0 (matt) to 1 (polished).
std::shared_ptr<engine::Material> Lit(engine::Runtime& runtime, const engine::Color& color, float gloss = 0.2f);
// A lit surface that also glows in its own colour (lamps, screens), `glow` 0 to 1 of it.
std::shared_ptr<engine::Material> Glow(engine::Runtime& runtime, const engine::Color& color, float glow = 0.8f);
// See-through tinted glass; the colour's alpha is how much it hides what is behind.
std::shared_ptr<engine::Material> Glass(engine::Runtime& runtime, const engine::Color& tint);
// A procedural surface tinted `tint`, repeated `tiling` times per unit of the mesh's texture
// coordinates (the mesh builder's are metres: a tiling of 0.5 repeats every 2 m).
std::shared_ptr<engine::Material> Surface(engine::Runtime& runtime, engine::SurfaceTexture surface,
                                          const engine::Vector2& tiling, const engine::Color& tint = engine::Color::White());
// Corrugated sheet painted `color` (cladding, roller doors): the ridges without the bare metal's sheen.
std::shared_ptr<engine::Material> PaintedSheet(engine::Runtime& runtime, const engine::Vector2& tiling,
                                               const engine::Color& color);

}  // namespace content::models

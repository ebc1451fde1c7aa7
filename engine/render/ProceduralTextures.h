#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/Texture2D.h"

namespace engine {

class ImageTexture;
class Runtime;

// Surfaces a depot is made of, drawn by code: each tiles seamlessly in both directions.
//   Asphalt          dark grey with grain and lighter, smoother wheel-worn patches; normal map
//   PaintedLines     worn white road paint (tint it yellow through the material); alpha 0 where the paint
//                    has worn through, for a cutout material laid a centimetre above the road
//   Grass            mown grass with clumps and dry patches
//   Concrete         one pale slab with blotches, pores and its joint along the edges; normal map
//   CorrugatedMetal  galvanised sheet with ridges along v (eight per tile) and a little weathering; normal
//   map
enum class SurfaceTexture { Asphalt, PaintedLines, Grass, Concrete, CorrugatedMetal };

// The procedural surface textures of one runtime, drawn on first request and shared from then on (with
// mipmaps, repeating). Cheap to ask for again.
class ProceduralTextures {
  public:
    static constexpr int kSize = 256;

    explicit ProceduralTextures(Runtime& runtime);
    static ProceduralTextures& Of(Runtime& runtime);

    std::shared_ptr<ImageTexture> Albedo(SurfaceTexture surface);
    // The surface's normal map (x along u, y along v, z out of the surface); nullptr for the flat ones.
    std::shared_ptr<ImageTexture> Normal(SurfaceTexture surface);

    // The pictures themselves, the same for the same size and seed.
    static Texture2D GenerateAlbedo(SurfaceTexture surface, int size, uint32_t seed = 1);
    static Texture2D GenerateNormal(SurfaceTexture surface, int size, uint32_t seed = 1);
    static bool HasNormalMap(SurfaceTexture surface);

  private:
    static constexpr int kCount = 5;
    std::shared_ptr<ImageTexture> albedo_[kCount];
    std::shared_ptr<ImageTexture> normal_[kCount];
};

}  // namespace engine

/*
 * Builds new materials by picking a shader name and filling in its properties. Surface and
 * Emissive start from Lit and add to its result, while Glass starts from its own shader. Surface
 * also takes its textures from the ProceduralTextures of the given runtime, so it is the one
 * factory here that needs a runtime.
 */
#include "engine/render/Materials.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Material> Materials::Lit(const Color& color, float glossiness, float metallic) {
    auto material = std::make_shared<Material>("Standard");
    material->SetColor(color);
    material->SetFloat("_Glossiness", glossiness);
    material->SetFloat("_Metallic", metallic);
    return material;
}

std::shared_ptr<Material> Materials::Surface(Runtime& runtime, SurfaceTexture surface, const Vector2& tiling,
                                             const Color& tint) {
    ProceduralTextures& textures = ProceduralTextures::Of(runtime);
    // Starting values for a surface the switch does not name; a case changes only what differs, so
    // metallic stays 0 except for corrugated metal.
    float glossiness = 0.15f, metallic = 0.0f;
    switch (surface) {
        case SurfaceTexture::Asphalt:
            glossiness = 0.22f;
            break;
        case SurfaceTexture::PaintedLines:
            glossiness = 0.35f;
            break;
        case SurfaceTexture::Grass:
            glossiness = 0.05f;
            break;
        case SurfaceTexture::Concrete:
            glossiness = 0.12f;
            break;
        case SurfaceTexture::CorrugatedMetal:
            glossiness = 0.55f;
            metallic = 0.6f;
            break;
    }
    auto material = Lit(tint, glossiness, metallic);
    material->SetMainTexture(textures.Albedo(surface));
    material->SetTextureScale("_MainTex", tiling);
    // Without a normal map neither bump property is set, so HasProperty("_BumpMap") is false for
    // such a surface.
    if (auto normal = textures.Normal(surface)) {
        material->SetTexture("_BumpMap", normal);
        material->SetFloat("_BumpScale", 1.0f);
    }
    // Set for this surface alone; on the others the property stays absent and the shader's default
    // applies.
    if (surface == SurfaceTexture::PaintedLines) material->SetFloat("_Cutoff", 0.5f);
    return material;
}

std::shared_ptr<Material> Materials::Emissive(const Color& color, const Color& glow) {
    // Metallic is left at Lit's default of 0; the glow is a separate property, so it does not
    // alter the lit colour.
    auto material = Lit(color, 0.6f);
    material->SetColor("_EmissionColor", glow);
    return material;
}

std::shared_ptr<Material> Materials::Glass(const Color& tint, const Color& reflection) {
    auto material = std::make_shared<Material>("Transparent/Glass");
    material->SetColor(tint);
    material->SetColor("_ReflectColor", reflection);
    return material;
}

}  // namespace engine

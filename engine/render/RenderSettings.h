#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Lighting, fog and sky of one scene: the ambient colour every lit surface gets, the fog lit surfaces fade
// into with distance from the camera, and the skybox material that cameras clearing to "Skybox" draw
// (none: they clear to their background colour). Unlit surfaces and the sky take no fog.
// Lives on an object named "RenderSettings" of its scene; the active scene's settings apply to a frame.
class RenderSettings : public Component {
  public:
    // The scene's settings, adding the object that holds them when it has none yet.
    static RenderSettings& Of(Scene& scene);
    // nullptr when the scene has none (defaults apply).
    static const RenderSettings* Find(const Scene& scene);

    const Color& AmbientLight() const { return ambient_; }
    void SetAmbientLight(const Color& color) { ambient_ = color; }
    float AmbientIntensity() const { return ambientIntensity_; }
    void SetAmbientIntensity(float intensity) { ambientIntensity_ = intensity; }
    // Off by default. Linear fog grows from the start to the end distance; the exponential modes thicken
    // by the density per metre.
    bool Fog() const { return fog_; }
    void SetFog(bool fog) { fog_ = fog; }
    FogMode GetFogMode() const { return fogMode_; }
    void SetFogMode(FogMode mode) { fogMode_ = mode; }
    const Color& FogColor() const { return fogColor_; }
    void SetFogColor(const Color& color) { fogColor_ = color; }
    float FogDensity() const { return fogDensity_; }
    void SetFogDensity(float density) { fogDensity_ = density < 0.0f ? 0.0f : density; }
    float FogStartDistance() const { return fogStart_; }
    void SetFogStartDistance(float distance) { fogStart_ = distance; }
    float FogEndDistance() const { return fogEnd_; }
    void SetFogEndDistance(float distance) { fogEnd_ = distance; }

    const std::shared_ptr<Material>& Skybox() const { return skybox_; }
    void SetSkybox(std::shared_ptr<Material> skybox) { skybox_ = std::move(skybox); }

    static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};

  private:
    Color ambient_ = kDefaultAmbient;
    float ambientIntensity_ = 1.0f;
    bool fog_ = false;
    FogMode fogMode_ = FogMode::ExponentialSquared;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity_ = 0.01f;
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
    std::shared_ptr<Material> skybox_;
};

}  // namespace engine

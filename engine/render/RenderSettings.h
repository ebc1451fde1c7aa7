#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Scene;

// Lighting and sky of one scene: the ambient colour every lit surface gets, and the skybox material that
// cameras clearing to "Skybox" draw (none: they clear to their background colour). There is no fog.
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
    const std::shared_ptr<Material>& Skybox() const { return skybox_; }
    void SetSkybox(std::shared_ptr<Material> skybox) { skybox_ = std::move(skybox); }

    static constexpr Color kDefaultAmbient{0.212f, 0.227f, 0.259f, 1.0f};

  private:
    Color ambient_ = kDefaultAmbient;
    float ambientIntensity_ = 1.0f;
    std::shared_ptr<Material> skybox_;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LightType { Directional };
// Whether the light casts shadows, and with filtered (soft) or single-tap (hard) edges. The quality level
// may lower soft to hard, or turn shadows off.
enum class LightShadows { None, Hard, Soft };

// A light shining along its object's forward (+Z) axis. Up to four enabled lights, the brightest first,
// light a frame; only the brightest casts shadows.
class Light : public Behaviour {
  public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // Negative values count as 0.
    void SetIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
    LightShadows Shadows() const { return shadows_; }
    void SetShadows(LightShadows shadows) { shadows_ = shadows; }
    // How dark a full shadow is: 0 none .. 1 only ambient light left. Clamped into 0..1.
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float strength) {
        shadowStrength_ = strength < 0.0f ? 0.0f : (strength > 1.0f ? 1.0f : strength);
    }
    // The world direction the light travels in.
    Vector3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
};

}  // namespace engine

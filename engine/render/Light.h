#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LightType { Directional };

// A light shining along its object's forward (+Z) axis. Up to four enabled lights, the brightest first,
// light a frame.
class Light : public Behaviour {
  public:
    LightType Type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    // Negative values count as 0.
    void SetIntensity(float intensity) { intensity_ = intensity < 0.0f ? 0.0f : intensity; }
    // The world direction the light travels in.
    Vector3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::White();
    float intensity_ = 1.0f;
};

}  // namespace engine

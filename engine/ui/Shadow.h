#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// Draws a copy of its object's graphic (text or image) behind it, offset by the effect distance
// (canvas units), in the effect colour; with UseGraphicAlpha the copy also fades with the graphic.
class Shadow : public Behaviour {
  public:
    const Color& EffectColor() const { return color_; }
    void SetEffectColor(const Color& color) { color_ = color; }
    const Vector2& EffectDistance() const { return distance_; }
    void SetEffectDistance(const Vector2& distance) { distance_ = distance; }
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { useGraphicAlpha_ = use; }

  private:
    Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine

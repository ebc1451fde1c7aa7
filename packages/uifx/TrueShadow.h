#pragma once

#include "engine/math/Color.h"
#include "engine/ui/render/BaseMeshEffect.h"

namespace uifx {

enum class ShadowBlendMode { Normal = 0, Additive = 1, Multiply = 2 };
enum class ColorBleedMode { ImageColor = 0, ShadowColor = 1, Black = 2, White = 3, Plugin = 4 };

// A soft drop shadow under a UI graphic: blurred copies of its shape, cast `OffsetDistance` canvas
// units toward `OffsetAngle` (degrees; 90 is straight down, 0 to the right), fading out over `Size`
// units of which the `Spread` fraction (0..1) is solid. Inset draws it inside the graphic instead, as a
// shade along the edge facing the light. The blend modes all draw as Normal (alpha) over what is behind.
class TrueShadow : public engine::BaseMeshEffect {
  public:
    bool Inset = false;
    float Size = 32.0f;
    float Spread = 0.0f;
    float OffsetAngle = 90.0f;
    float OffsetDistance = 8.0f;
    engine::Color Color{0.0f, 0.0f, 0.0f, 0.3f};
    ShadowBlendMode BlendMode = ShadowBlendMode::Normal;
    // The shadow fades with the graphic's own alpha.
    bool UseCasterAlpha = true;
    // Without it the shadow takes on the graphic's colour.
    bool IgnoreCasterColor = false;
    // What the transparent edges of the shadow bleed towards; kept for look-alike settings.
    ColorBleedMode ColorBleedMode_ = ColorBleedMode::Black;

    engine::Vector2 Offset() const;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles, const engine::Rect& rect) override;
    bool CopiesGeometry() const override { return !Inset; }
};

}  // namespace uifx

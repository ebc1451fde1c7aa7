#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/render/BaseMeshEffect.h"

namespace uifx {

// Tints a UI graphic with a gradient, multiplied into its own colours.
//   Horizontal: Color1 at the left to Color2 at the right;  Vertical: Color1 at the top to Color2 at
//   the bottom;  Angle: Color1 to Color2 along Rotation degrees (0 is left to right, 90 bottom to top);
//   Diagonal: Color1..Color4 at the top-left, top-right, bottom-left and bottom-right corners.
// Offset (-1..1) moves a two-colour gradient towards Color2's end; Offset2 moves a diagonal one's
// centre. Over the rectangle (Rect), the drawn shape's bounds (Fit), or each quad on its own (Split:
// every letter of a text). Vertices are coloured, so the gradient is straight between them.
class UIGradient : public engine::BaseMeshEffect {
  public:
    enum class Direction { Horizontal = 0, Vertical = 1, Angle = 2, Diagonal = 3 };
    enum class GradientStyle { Rect = 0, Fit = 1, Split = 2 };

    Direction m_Direction = Direction::Horizontal;
    engine::Color m_Color1 = engine::Color::White();
    engine::Color m_Color2 = engine::Color::White();
    engine::Color m_Color3 = engine::Color::White();
    engine::Color m_Color4 = engine::Color::White();
    float m_Rotation = 0.0f;
    float m_Offset = 0.0f;
    engine::Vector2 m_Offset2;
    GradientStyle m_GradientStyle = GradientStyle::Rect;
    // -1 not set, 0 gamma, 1 linear: the colours are blended as given either way.
    int m_ColorSpace = -1;
    // Angle gradients: without it the angle is measured on the rectangle's own proportions.
    bool m_IgnoreAspectRatio = true;

    // The gradient's colour at a point of `bounds`.
    engine::Color Evaluate(const engine::Vector2& point, const engine::Rect& bounds) const;
    void ModifyMesh(std::vector<engine::UiVertex>& triangles, const engine::Rect& rect) override;
};

}  // namespace uifx

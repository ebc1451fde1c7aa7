/*
 * Recolours a mesh by multiplying each vertex colour with a gradient sampled at its position. The
 * mesh pass picks the bounds to measure against, and the evaluation turns the point into fractions
 * of those bounds and blends the colours. Positions are never changed, so bounds taken midway
 * through the loop still match the original shape.
 */
#include "packages/uifx/UIGradient.h"

#include <algorithm>
#include <cmath>

namespace uifx {

using engine::Color;
using engine::Rect;
using engine::UiVertex;
using engine::Vector2;

namespace {

// The clamp lets callers pass shifted positions: t = 1.3 gives exactly b.
Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// Needs count of at least 1, since the first vertex seeds the limits.
Rect Bounds(const std::vector<UiVertex>& v, size_t first, size_t count) {
    float x0 = v[first].position.x, y0 = v[first].position.y, x1 = x0, y1 = y0;
    for (size_t i = first; i < first + count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        x1 = std::max(x1, v[i].position.x);
        y1 = std::max(y1, v[i].position.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

Color UIGradient::Evaluate(const Vector2& point, const Rect& bounds) const {
    // A flat rectangle has no span to divide by, so its points count as the middle.
    const float u = bounds.width > 0.0f ? (point.x - bounds.x) / bounds.width : 0.5f;
    const float v = bounds.height > 0.0f ? (point.y - bounds.y) / bounds.height : 0.5f;
    // With an offset of 1 the left edge of a horizontal gradient starts at 0.5, and everything
    // from the middle on is Color2.
    auto along = [this](float t) { return Mix(m_Color1, m_Color2, t + m_Offset * 0.5f); };
    switch (m_Direction) {
        case Direction::Horizontal: return along(u);
        case Direction::Vertical: return along(1.0f - v);
        case Direction::Angle: {
            const float a = m_Rotation * 3.14159265f / 180.0f;
            const Vector2 d(std::cos(a), std::sin(a));
            Vector2 p(u - 0.5f, v - 0.5f);
            // Half the unit square's span along d: at 45 degrees it is about 0.707, which puts the
            // opposite corners at 0 and 1.
            if (!m_IgnoreAspectRatio && bounds.height > 0.0f) p.x *= bounds.width / bounds.height;
            // The farthest corner along the direction is the gradient's end.
            const float extent = 0.5f * (std::fabs(d.x) + std::fabs(d.y));
            return along(0.5f + (p.x * d.x + p.y * d.y) / (2.0f * std::max(extent, 1e-4f)));
        }
        case Direction::Diagonal: {
            const float x = std::clamp(u + m_Offset2.x * 0.5f, 0.0f, 1.0f);
            const float y = std::clamp(v + m_Offset2.y * 0.5f, 0.0f, 1.0f);
            const Color top = Mix(m_Color1, m_Color2, x), bottom = Mix(m_Color3, m_Color4, x);
            return Mix(bottom, top, y);
        }
    }
    // Reached only by a direction outside the enumeration; white leaves the vertex colour as it
    // was.
    return Color::White();
}

void UIGradient::ModifyMesh(std::vector<UiVertex>& triangles, const Rect& rect) {
    if (triangles.empty()) return;
    const Rect whole = m_GradientStyle == GradientStyle::Fit ? Bounds(triangles, 0, triangles.size()) : rect;
    for (size_t i = 0; i < triangles.size(); ++i) {
        Rect bounds = whole;
        if (m_GradientStyle == GradientStyle::Split) {
            // Assumes six consecutive vertices per quad: vertex 8 belongs to the group starting at
            // 6. A shorter last group is cut at the end of the list.
            const size_t first = i - i % 6;
            bounds = Bounds(triangles, first, std::min<size_t>(6, triangles.size() - first));
        }
        triangles[i].color = triangles[i].color * Evaluate(triangles[i].position, bounds);
    }
}

}  // namespace uifx

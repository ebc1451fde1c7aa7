#include "packages/uifx/TrueShadow.h"

#include <algorithm>
#include <cmath>

namespace uifx {

using engine::UiVertex;
using engine::Vector2;

Vector2 TrueShadow::Offset() const {
    const float a = OffsetAngle * 3.14159265f / 180.0f;
    return Vector2(std::cos(a), -std::sin(a)) * OffsetDistance;
}

void TrueShadow::ModifyMesh(std::vector<UiVertex>& triangles, const engine::Rect& rect) {
    if (triangles.empty() || Color.a <= 0.0f) return;
    const Vector2 offset = Offset();
    if (Inset) {
        // Shade the vertices on the side the light comes from, deepest at the edge.
        const Vector2 dir = OffsetDistance > 0.0f ? offset / OffsetDistance : Vector2(0, -1);
        const engine::Vector2 c = rect.Center();
        const float half = std::max(1.0f, std::min(rect.width, rect.height) * 0.5f);
        const float reach = std::clamp(Size / half, 0.05f, 1.0f);
        for (UiVertex& v : triangles) {
            // -1 at the edge away from the light, 1 at the edge it falls on.
            float edge = -(dir.x * (v.position.x - c.x) / std::max(1.0f, rect.width * 0.5f) +
                           dir.y * (v.position.y - c.y) / std::max(1.0f, rect.height * 0.5f));
            float k = std::clamp((edge - (1.0f - reach)) / reach, 0.0f, 1.0f) * Color.a;
            v.color.r = v.color.r * (1.0f - k) + Color.r * k;
            v.color.g = v.color.g * (1.0f - k) + Color.g * k;
            v.color.b = v.color.b * (1.0f - k) + Color.b * k;
        }
        return;
    }
    // Rings of offset copies: where many overlap (the middle) the shadow reaches its colour, at the
    // rim only a few do, so it fades out.
    constexpr int kDirections = 8;
    const float spread = std::clamp(Spread, 0.0f, 1.0f);
    const float radius = std::max(0.0f, Size) * 0.5f;
    std::vector<Vector2> offsets{offset};
    if (radius > 0.0f)
        for (float ring : {0.5f, 1.0f})
            for (int d = 0; d < kDirections; ++d) {
                float a = (d + (ring < 1.0f ? 0.5f : 0.0f)) * 2.0f * 3.14159265f / kDirections;
                float r = radius * (spread + (1.0f - spread) * ring);
                offsets.push_back(offset + Vector2(std::cos(a), std::sin(a)) * r);
            }
    const float each = 1.0f - std::pow(1.0f - std::min(Color.a, 0.999f), 1.0f / static_cast<float>(offsets.size()));
    std::vector<UiVertex> out;
    out.reserve(triangles.size() * (offsets.size() + 1));
    for (const Vector2& o : offsets)
        for (const UiVertex& v : triangles) {
            UiVertex c = v;
            c.position += o;
            engine::Color tint = Color;
            if (!IgnoreCasterColor) {
                tint.r *= v.color.r;
                tint.g *= v.color.g;
                tint.b *= v.color.b;
            }
            tint.a = spread >= 1.0f ? Color.a : each;
            if (UseCasterAlpha) tint.a *= v.color.a;
            c.color = tint;
            out.push_back(c);
        }
    out.insert(out.end(), triangles.begin(), triangles.end());
    triangles = std::move(out);
}

}  // namespace uifx

#include "packages/uifx/UIShiny.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameClock.h"

namespace uifx {

using engine::UiVertex;
using engine::Vector2;

namespace {

UiVertex Mid(const UiVertex& a, const UiVertex& b) {
    UiVertex m;
    m.position = (a.position + b.position) * 0.5f;
    m.uv = (a.uv + b.uv) * 0.5f;
    m.color = engine::Color((a.color.r + b.color.r) * 0.5f, (a.color.g + b.color.g) * 0.5f,
                            (a.color.b + b.color.b) * 0.5f, (a.color.a + b.color.a) * 0.5f);
    return m;
}

// Each triangle into four, `levels` times: positions, texture and colours stay where they were.
void Subdivide(std::vector<UiVertex>& tris, int levels) {
    for (int l = 0; l < levels; ++l) {
        std::vector<UiVertex> out;
        out.reserve(tris.size() * 4);
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const UiVertex &a = tris[i], &b = tris[i + 1], &c = tris[i + 2];
            UiVertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
            const UiVertex* order[] = {&a, &ab, &ca, &ab, &b, &bc, &ca, &bc, &c, &ab, &bc, &ca};
            for (const UiVertex* v : order) out.push_back(*v);
        }
        tris = std::move(out);
    }
}

}  // namespace

void UIShiny::Play() {
    m_Play = true;
    time_ = 0.0f;
}

void UIShiny::Update() {
    if (!m_Play || m_Duration <= 0.0f) return;
    time_ += m_UpdateMode == UpdateMode::UnscaledTime ? Clock().UnscaledDeltaTime() : Clock().DeltaTime();
    if (m_Loop) {
        const float cycle = m_Duration + std::max(0.0f, m_LoopDelay);
        time_ = std::fmod(time_, cycle);
    } else if (time_ >= m_Duration) {
        time_ = m_Duration;
        m_Play = false;
    }
    m_EffectFactor = std::min(1.0f, time_ / m_Duration);
}

void UIShiny::ModifyMesh(std::vector<UiVertex>& triangles, const engine::Rect& rect) {
    if (triangles.empty() || m_Width <= 0.0f) return;
    // A plain quad needs the finest cut for the band to show inside it; a sliced image already has
    // its middle apart from its corners. Text has a quad per letter.
    if (triangles.size() <= 6)
        Subdivide(triangles, 3);
    else if (triangles.size() <= 54)
        Subdivide(triangles, 1);
    const float a = m_Rotation * 3.14159265f / 180.0f;
    // 135 degrees sweeps from the top left to the bottom right.
    const Vector2 dir(-std::cos(a), std::sin(a) * -1.0f);
    const float width = std::clamp(m_Width, 0.01f, 1.0f);
    const float centre = -width + (1.0f + 2.0f * width) * std::clamp(m_EffectFactor, 0.0f, 1.0f);
    const float soft = std::clamp(m_Softness, 0.0f, 1.0f);
    const float extent = 0.5f * (std::fabs(dir.x) + std::fabs(dir.y));
    for (UiVertex& v : triangles) {
        const float u = rect.width > 0.0f ? (v.position.x - rect.x) / rect.width - 0.5f : 0.0f;
        const float w = rect.height > 0.0f ? (v.position.y - rect.y) / rect.height - 0.5f : 0.0f;
        const float along = 0.5f + (u * dir.x + w * dir.y) / (2.0f * std::max(extent, 1e-4f));
        const float d = std::fabs(along - centre) / (width * 0.5f);
        if (d >= 1.0f) continue;
        // A hard band with soft edges: the inner (1 - softness) part at full light.
        const float inner = 1.0f - soft;
        const float light = d <= inner ? 1.0f : 1.0f - (d - inner) / std::max(soft, 1e-4f);
        const float add = light * m_Brightness;
        const float gloss = light * m_Gloss;
        v.color.r = std::min(1.0f, v.color.r + add * (1.0f - v.color.r) + gloss * v.color.r);
        v.color.g = std::min(1.0f, v.color.g + add * (1.0f - v.color.g) + gloss * v.color.g);
        v.color.b = std::min(1.0f, v.color.b + add * (1.0f - v.color.b) + gloss * v.color.b);
    }
}

}  // namespace uifx

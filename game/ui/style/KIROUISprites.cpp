/*
 * Computes small greyscale sprites from a rounded rectangle distance function and registers them
 * with their stretch borders. Draw evaluates the distance at each pixel centre, turns it into edge
 * opacity, and samples it again at shifted positions for the shading.
 */
#include "game/ui/style/KIROUISprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/ui/SpriteLibrary.h"

namespace game {

namespace {

// The radius should not exceed half the shorter side, or the inner box used by Distance turns
// negative. At exactly half, a square becomes a circle and a 64 by 32 shape gets semicircular
// ends.
struct Shape {
    int width, height;
    float radius;
    float lip;        // pixels of darker edge along the bottom
    float highlight;  // pixels of lighter edge along the top
};

// Signed distance from a pixel centre to the rounded rectangle's edge (negative inside).
float Distance(const Shape& s, float x, float y) {
    const float hx = s.width * 0.5f, hy = s.height * 0.5f;
    // Measures from an inner box shrunk by the radius. For 96 by 96 with radius 28, the point
    // (95.5, 48) gives qx 27.5 and qy -20, hence a distance of -0.5, half a pixel inside.
    const float qx = std::fabs(x - hx) - (hx - s.radius), qy = std::fabs(y - hy) - (hy - s.radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - s.radius;
}

engine::Texture2D Draw(const std::string& name, const Shape& s) {
    std::vector<uint8_t> rgba(static_cast<size_t>(s.width) * s.height * 4);
    for (int row = 0; row < s.height; ++row)
        for (int col = 0; col < s.width; ++col) {
            const float x = col + 0.5f, y = row + 0.5f;  // row 0 is the top
            const float d = Distance(s, x, y);
            // Gives a one pixel soft edge: distance -0.5 is opaque, 0 is half covered and 0.5 is
            // clear.
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            float shade = 1.0f;
            // Lip and highlight follow the outline, so they curve round the corners.
            if (s.lip > 0.0f) {
                // Looks lip pixels further down; where that point reaches the edge, this pixel is
                // in the lip. For the button, with lip 8, rows 88 to 95 of the middle column turn
                // to grey 184.
                const float below = Distance(s, x, y + s.lip);
                if (below > -0.5f) shade = 0.72f + 0.28f * std::clamp(-below - 0.5f, 0.0f, 1.0f);
            }
            // Pixels already darkened by the lip are skipped. White cannot be made brighter, so
            // the highlight keeps 1.0 and the rest of the body drops to 0.94: the button's top
            // three rows in the middle column are 255, the body below them 240.
            if (s.highlight > 0.0f && shade >= 1.0f) {
                const float above = Distance(s, x, y - s.highlight);
                if (above > -0.5f) shade = 1.0f;
                else shade = 0.94f;
            }
            uint8_t* p = &rgba[(static_cast<size_t>(row) * s.width + col) * 4];
            const auto v = static_cast<uint8_t>(std::lround(255.0f * shade));
            // The colour is not multiplied by alpha; opacity is carried by the fourth byte alone.
            p[0] = p[1] = p[2] = v;
            p[3] = static_cast<uint8_t>(std::lround(255.0f * alpha));
        }
    return engine::Texture2D::FromTopDownRows(name, s.width, s.height, rgba.data());
}

}  // namespace

void RegisterStyleSprites(engine::Runtime& runtime) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(runtime);
    // Borders of 32 are wider than the 28 px corners, so the curves stay outside the stretched
    // middle.
    sprites.Register("UI/RoundedPanel", Draw("UI/RoundedPanel", {96, 96, 28.0f, 0.0f, 0.0f}),
                     engine::Vector4(32, 32, 32, 32));
    sprites.Register("UI/RoundedButton", Draw("UI/RoundedButton", {96, 96, 26.0f, 8.0f, 3.0f}),
                     engine::Vector4(32, 32, 32, 32));
    // Borders of 15 in a 32 px height leave two rows to stretch; 16 would leave none.
    sprites.Register("UI/Pill", Draw("UI/Pill", {64, 32, 16.0f, 0.0f, 0.0f}), engine::Vector4(16, 15, 16, 15));
    sprites.Register("UI/Circle", Draw("UI/Circle", {64, 64, 32.0f, 0.0f, 0.0f}));
}

}  // namespace game

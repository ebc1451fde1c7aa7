/*
 * Paints the avatars and logos as 128 by 128 RGBA buffers and registers them as sprites. Shape
 * functions return signed-distance closures, which Canvas::Fill turns into smoothed coverage and
 * blends over what is already there, so the order of the fills is the order of the layers. Avatar
 * and Logo compose the pictures, Pixels keeps the finished buffers for the whole process, and Made
 * registers them once for each runtime and remembers their names.
 */
#include "content/scenes/ProfileArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/assets/Texture2D.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/ui/SpriteLibrary.h"

namespace content::art {

namespace {

using engine::Color;
// Side of the square pictures in pixels. Many coordinates below, such as the head's centre at y
// 72, are absolute and assume 128, so a new size needs them rescaled.
constexpr int kSize = 128;

// A picture painted shape by shape; each shape is a signed distance (negative inside, in pixels),
// so its edge is smoothed over one pixel.
class Canvas {
  public:
    Canvas() : px_(static_cast<size_t>(kSize * kSize * 4), 0) {}

    // Blends one shape in colour `c` over the picture, sampling the distance at pixel centres.
    // Colours are stored unpremultiplied, so they are weighted by alpha for the blend and divided
    // by the result's alpha afterwards.
    void Fill(const std::function<float(float, float)>& distance, const Color& c) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Row 0 is the picture's bottom row: y counts up.
                const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Coverage falls from 1 to 0 across the edge: a distance of -0.5 or less gives 1,
                // 0 gives 0.5, and 0.5 or more gives 0.
                const float a = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
                if (a <= 0.0f) continue;
                uint8_t* p = &px_[static_cast<size_t>((y * kSize + x) * 4)];
                const float da = p[3] / 255.0f;
                // Half coverage over an opaque pixel gives 0.5 + 1 * 0.5 = 1, so it stays opaque;
                // over an empty pixel it gives 0.5.
                const float oa = a + da * (1.0f - a);
                auto mix = [&](int i, float v) {
                    const float under = p[i] / 255.0f * da * (1.0f - a);
                    p[i] = static_cast<uint8_t>(std::clamp((v * a + under) / std::max(oa, 1e-6f), 0.0f, 1.0f) * 255.0f);
                };
                mix(0, c.r);
                mix(1, c.g);
                mix(2, c.b);
                p[3] = static_cast<uint8_t>(oa * 255.0f);
            }
    }
    // Moves the buffer out, so this must be the last call: a later Fill would index an empty
    // vector.
    std::vector<uint8_t> Take() { return std::move(px_); }

  private:
    std::vector<uint8_t> px_;
};

std::function<float(float, float)> Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// An approximate distance: zero on the outline, but scaled by the smaller radius. With radii 24
// and 28, one pixel beyond the short axis gives 1 and one beyond the long axis about 0.86, so the
// edge's softness varies slightly.
std::function<float(float, float)> Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}
// `hx` and `hy` are half sizes, and the radius rounds the corners without growing the box. With a
// half size of 60 and radius 26, a point 60 to the right of the centre gives qx = 26 and a
// distance of 26 - 26 = 0.
std::function<float(float, float)> Box(float cx, float cy, float hx, float hy, float radius = 0.0f) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx + radius, qy = std::abs(y - cy) - hy + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
// Inside all of a convex polygon's edges (either winding).
std::function<float(float, float)> Polygon(std::vector<std::pair<float, float>> points) {
    // Twice the signed area; negative means clockwise. The points are then reversed, because the
    // distance below counts the left side of an edge as inside.
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [ax, ay] = points[i];
        const auto [bx, by] = points[(i + 1) % points.size()];
        area += ax * by - bx * ay;
    }
    if (area < 0.0f) std::reverse(points.begin(), points.end());
    return [points](float x, float y) {
        float worst = -1e9f;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto [ax, ay] = points[i];
            const auto [bx, by] = points[(i + 1) % points.size()];
            const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
            // Signed distance to the edge's line. The largest one decides, so a point is inside
            // only when it lies behind all the edges, which holds for convex shapes alone.
            worst = std::max(worst, ((x - ax) * ey - (y - ay) * ex) / len);
        }
        return worst;
    };
}
std::function<float(float, float)> Union(std::function<float(float, float)> a, std::function<float(float, float)> b) {
    return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Keeps what is inside `a` and outside `b`: negating `b` swaps its inside and outside, and the
// larger distance is the intersection.
std::function<float(float, float)> Minus(std::function<float(float, float)> a, std::function<float(float, float)> b) {
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

struct Look {
    Color back, shirt, skin, hair;
    int hairStyle;  // 0 short, 1 long, 2 cap, 3 bald
};

// Paints from back to front: disc, shirt, neck, long hair, head, fringe or cap, then eyes and
// smile. Moving a fill changes what covers what.
std::vector<uint8_t> Avatar(const Look& look) {
    Canvas c;
    const float m = kSize / 2.0f;
    c.Fill(Circle(m, m, m - 2.0f), look.back);
    // Shoulders in the shirt, cut off by the disc.
    c.Fill([m](float x, float y) { return std::max(Ellipse(m, 8.0f, 46.0f, 34.0f)(x, y), Circle(m, m, m - 2.0f)(x, y)); },
           look.shirt);
    // The neck, a tenth darker than the face. It spans y 34 to 54 and the head starts at 44, so
    // the head drawn later hides the joint.
    c.Fill(Box(m, 44.0f, 9.0f, 10.0f), Color(look.skin.r * 0.9f, look.skin.g * 0.9f, look.skin.b * 0.9f, 1.0f));
    // Long hair goes behind the head here and also gets the short style's fringe in the switch
    // below.
    if (look.hairStyle == 1) c.Fill(Ellipse(m, 66.0f, 30.0f, 34.0f), look.hair);
    c.Fill(Ellipse(m, 72.0f, 24.0f, 28.0f), look.skin);
    switch (look.hairStyle) {
        case 0:
        case 1: c.Fill(Minus(Ellipse(m, 84.0f, 26.0f, 20.0f), Ellipse(m, 72.0f, 22.0f, 16.0f)), look.hair); break;
        case 2:
            // The box removes everything below y 82, leaving the cap's dome. The brim then reaches
            // x 102, 12 pixels past the dome's widest point, on one side.
            c.Fill(Minus(Ellipse(m, 86.0f, 26.0f, 20.0f), Box(m, 68.0f, 40.0f, 14.0f)), look.hair);
            c.Fill(Box(m + 14.0f, 87.0f, 24.0f, 4.0f, 3.0f), look.hair);
            break;
        default: break;
    }
    const Color dark(0.12f, 0.10f, 0.10f, 1.0f);
    c.Fill(Circle(m - 9.0f, 74.0f, 3.2f), dark);
    c.Fill(Circle(m + 9.0f, 74.0f, 3.2f), dark);
    // A smile: a ring's lower part.
    c.Fill([m](float x, float y) {
        // A ring of radius 9 and thickness 3.6 around y 66; the next line keeps the part below y
        // 62.
        const float ring = std::abs(std::hypot(x - m, y - 66.0f) - 9.0f) - 1.8f;
        return std::max(ring, y - 62.0f);
    }, dark);
    return c.Take();
}

std::vector<uint8_t> Logo(int kind, const Color& badge) {
    Canvas c;
    const float m = kSize / 2.0f;
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    c.Fill(Box(m, m, m - 4.0f, m - 4.0f, 26.0f), Color(badge.r * 0.7f, badge.g * 0.7f, badge.b * 0.7f, 1.0f));
    // The face spans y 12 to 122 over a darker base from 4 to 124, so 8 pixels of base show below
    // and 2 above, which makes the badge look raised.
    c.Fill(Box(m, m + 3.0f, m - 8.0f, m - 9.0f, 22.0f), badge);
    switch (kind) {
        case 0: {  // a star
            std::vector<std::pair<float, float>> star;
            for (int i = 0; i < 10; ++i) {
                // Starts at the top and steps 36 degrees; even points are tips at radius 40, odd
                // ones notches at 17.
                const float a = 3.14159265f / 2.0f + static_cast<float>(i) * 3.14159265f / 5.0f;
                const float r = i % 2 == 0 ? 40.0f : 17.0f;
                star.push_back({m + r * std::cos(a), m + r * std::sin(a)});
            }
            // Not convex: drawn as the centre pentagon plus five triangles.
            std::vector<std::pair<float, float>> inner;
            for (int i = 1; i < 10; i += 2) inner.push_back(star[static_cast<size_t>(i)]);
            c.Fill(Polygon(inner), white);
            // Each tip joins its two neighbouring notches; for tip 0 these are points 9 and 1.
            for (int i = 0; i < 10; i += 2)
                c.Fill(Polygon({star[static_cast<size_t>((i + 9) % 10)], star[static_cast<size_t>(i + 1)], star[static_cast<size_t>(i)]}), white);
            break;
        }
        case 1:  // two chevrons: onwards
            for (float dx : {-16.0f, 12.0f}) {
                c.Fill(Polygon({{m - 30 + dx, m + 30}, {m - 18 + dx, m + 30}, {m + 14 + dx, m}, {m + 2 + dx, m}}), white);
                c.Fill(Polygon({{m - 30 + dx, m - 30}, {m + 2 + dx, m}, {m + 14 + dx, m}, {m - 18 + dx, m - 30}}), white);
            }
            break;
        case 2:  // a wheel
            c.Fill(Minus(Circle(m, m, 40.0f), Circle(m, m, 28.0f)), white);
            c.Fill(Circle(m, m, 9.0f), white);
            for (int i = 0; i < 5; ++i) {
                const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f;
                const float ca = std::cos(a), sa = std::sin(a);
                c.Fill([=](float x, float y) {
                    // Turns the point into the spoke's own axes, `u` along it and `v` across. The
                    // bar runs from 6 to 30, starting inside the hub and ending inside the rim, so
                    // no gap shows.
                    const float u = (x - m) * ca + (y - m) * sa, v = -(x - m) * sa + (y - m) * ca;
                    return std::max(std::abs(v) - 3.5f, std::abs(u - 18.0f) - 12.0f);
                }, white);
            }
            break;
        case 3:  // a parcel with its tape
            c.Fill(Box(m, m - 4.0f, 34.0f, 28.0f, 4.0f), white);
            c.Fill(Box(m, m + 28.0f, 38.0f, 8.0f, 3.0f), white);
            // The tape takes the badge's colour, so it reads as a strip cut through the white.
            c.Fill(Box(m, m + 4.0f, 6.0f, 34.0f), badge);
            break;
        case 4:  // a lightning bolt
            c.Fill(Polygon({{m + 6, m + 42}, {m - 22, m - 2}, {m + 2, m - 2}}), white);
            c.Fill(Polygon({{m - 6, m - 42}, {m + 22, m + 6}, {m - 2, m + 6}}), white);
            c.Fill(Box(m, m + 2.0f, 10.0f, 6.0f), white);
            break;
        default:  // a pin on a map
            c.Fill(Union(Circle(m, m + 10.0f, 26.0f), Polygon({{m - 20, m - 4}, {m, m - 42}, {m + 20, m - 4}})), white);
            c.Fill(Circle(m, m + 10.0f, 11.0f), badge);
            break;
    }
    return c.Take();
}

struct ProfileArtMade {
    std::vector<std::string> avatars, logos;
};

// The pictures' pixels, drawn once for the whole program: they are constants of the game, and
// drawing them pixel by pixel is slow enough to show in every run that opens the menu.
struct ProfilePixels {
    std::vector<std::vector<uint8_t>> avatars, logos;
};

// The static is initialised on first use and shared by all runtimes, so it must stay read-only.
const ProfilePixels& Pixels() {
    static const ProfilePixels pixels = [] {
        ProfilePixels p;
        // The row order sets the sprite numbers, and with them the picker order.
        const Look looks[kAvatarCount] = {
            {{0.25f, 0.55f, 0.90f, 1}, {0.95f, 0.60f, 0.12f, 1}, {0.96f, 0.80f, 0.66f, 1}, {0.30f, 0.20f, 0.12f, 1}, 0},
            {{0.85f, 0.30f, 0.35f, 1}, {0.20f, 0.30f, 0.50f, 1}, {0.80f, 0.58f, 0.42f, 1}, {0.12f, 0.10f, 0.10f, 1}, 1},
            {{0.30f, 0.70f, 0.40f, 1}, {0.90f, 0.85f, 0.20f, 1}, {0.55f, 0.38f, 0.26f, 1}, {0.85f, 0.20f, 0.15f, 1}, 2},
            {{0.55f, 0.35f, 0.80f, 1}, {0.25f, 0.65f, 0.60f, 1}, {0.98f, 0.86f, 0.74f, 1}, {0.90f, 0.70f, 0.30f, 1}, 1},
            {{0.95f, 0.65f, 0.20f, 1}, {0.18f, 0.22f, 0.28f, 1}, {0.40f, 0.27f, 0.18f, 1}, {0.10f, 0.08f, 0.08f, 1}, 3},
            {{0.20f, 0.65f, 0.75f, 1}, {0.75f, 0.20f, 0.25f, 1}, {0.90f, 0.70f, 0.55f, 1}, {0.20f, 0.35f, 0.70f, 1}, 2},
        };
        for (const Look& look : looks) p.avatars.push_back(Avatar(look));
        const Color badges[kLogoCount] = {{0.95f, 0.55f, 0.10f, 1}, {0.20f, 0.50f, 0.90f, 1},
                                          {0.25f, 0.25f, 0.30f, 1}, {0.55f, 0.38f, 0.22f, 1},
                                          {0.80f, 0.20f, 0.25f, 1}, {0.20f, 0.65f, 0.40f, 1}};
        // The index also picks the emblem: 0 to 4 have their own cases and 5 takes the default
        // pin.
        for (int i = 0; i < kLogoCount; ++i) p.logos.push_back(Logo(i, badges[i]));
        return p;
    }();
    return pixels;
}

// A non-empty avatar list marks this runtime as done, so later calls skip the registering.
ProfileArtMade& Made(engine::Runtime& runtime) {
    ProfileArtMade& made = runtime.Process<ProfileArtMade>();
    if (!made.avatars.empty()) return made;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(runtime);
    const ProfilePixels& pixels = Pixels();
    for (int i = 0; i < kAvatarCount; ++i) {
        const std::string name = "Profile/Avatar" + std::to_string(i);
        sprites.Register(name, engine::Texture2D(name, kSize, kSize, pixels.avatars[static_cast<size_t>(i)]));
        made.avatars.push_back(name);
    }
    for (int i = 0; i < kLogoCount; ++i) {
        const std::string name = "Profile/Logo" + std::to_string(i);
        sprites.Register(name, engine::Texture2D(name, kSize, kSize, pixels.logos[static_cast<size_t>(i)]));
        made.logos.push_back(name);
    }
    return made;
}

}  // namespace

// Returns a copy of the names. The first call to either function registers both sets.
std::vector<std::string> AvatarSprites(engine::Runtime& runtime) { return Made(runtime).avatars; }
std::vector<std::string> LogoSprites(engine::Runtime& runtime) { return Made(runtime).logos; }

}  // namespace content::art

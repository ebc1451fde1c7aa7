/*
 * Builds the triangles for an image from its type: one quad, a partial fill, a nine-part stretch
 * or repeated tiles. Build picks the case and works out positions and texture coordinates
 * together, appending to the caller's list. Fills are first cut out of a unit square by FillShape,
 * with Radial and Exit doing the angular ones, and then mapped onto both the rectangle and the
 * texture area. Angles are in degrees, counter-clockwise from the positive x axis, with y up.
 */
#include "engine/ui/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// Tiles past this are drawn larger instead; a tiny sprite over a big rectangle would flood the frame.
constexpr float kMaxTiles = 10000.0f;

// Divides the sprite's texel rectangle by the texture size: x 64 and width 32 in a 256 wide
// texture give 0.25 and 0.125. Without a usable texture the whole 0..1 range is returned, which
// also avoids dividing by zero.
Rect SpriteUv(const Sprite* sprite) {
    if (!sprite || sprite->Texture()->IsEmpty()) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(sprite->Texture()->Width()),
          h = static_cast<float>(sprite->Texture()->Height());
    const Rect& r = sprite->TextureRect();
    return Rect(r.x / w, r.y / h, r.width / w, r.height / h);
}

Vector2 Lerp(const Rect& r, const Vector2& t) {
    return Vector2(r.x + r.width * t.x, r.y + r.height * t.y);
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vector2 Exit(const Vector2& c, float degrees) {
    // Takes the nearest wall the ray is heading for. From (0.5, 0.5) at 45 degrees both walls are
    // 0.707 away, giving (1, 1). The 1e-6 limits matter: at 90 degrees the cosine comes out as a
    // tiny negative number, and from the corner (0, 0) that would count as hitting the left wall
    // at once and collapse the ray to its start.
    float rad = degrees * Mathf::Deg2Rad;
    Vector2 d(std::cos(rad), std::sin(rad));
    float t = INFINITY;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (!std::isfinite(t) || t < 0.0f) t = 0.0f;
    return Vector2(c.x + d.x * t, c.y + d.y * t);
}

// Makes a fan of triangles around `centre`, split at each corner of the square that the sweep
// passes, because a single triangle would cut that corner off. From the middle, starting at 270
// clockwise with amount 0.5, the sweep is 180 and passes (0, 0) at 45 and (0, 1) at 135. The stops
// 0, 45, 135, 180 give three triangles that cover the left half.
void Radial(const Vector2& centre, float startDegrees, float range, bool clockwise, float amount,
            std::vector<Vector2>& out) {
    float sweep = range * amount;
    if (sweep <= 0.0f) return;
    float sign = clockwise ? -1.0f : 1.0f;
    // The square's corners the sweep passes, by how far along the sweep they come.
    std::vector<float> stops{0.0f};
    for (Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        Vector2 d = corner - centre;
        // A corner that is itself the centre has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Adding 720 keeps the value positive before fmod, which would otherwise return a negative
        // remainder. The lowest it has to lift, with the start angles used below, is -540.
        float along = std::fmod((angle - startDegrees) * sign + 720.0f, 360.0f);
        // Corners on either end of the sweep are left out, since they would only add triangles of
        // no area.
        if (along > 1e-4f && along < sweep - 1e-4f) stops.push_back(along);
    }
    stops.push_back(sweep);
    std::sort(stops.begin(), stops.end());
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
        out.push_back(centre);
        out.push_back(Exit(centre, startDegrees + sign * stops[i]));
        out.push_back(Exit(centre, startDegrees + sign * stops[i + 1]));
    }
}

void Box(float x0, float y0, float x1, float y1, std::vector<Vector2>& out) {
    if (x1 <= x0 || y1 <= y0) return;
    out.insert(out.end(), {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x0, y0),
                           Vector2(x1, y1), Vector2(x1, y0)});
}

}  // namespace

void ImageGeometry::Quad(std::vector<UiVertex>& out, const Rect& p, const Rect& uv, const Color& color) {
    // Flat quads are dropped here, so the sliced case can pass parts whose border is 0 without
    // checking.
    if (p.width == 0.0f || p.height == 0.0f) return;
    UiVertex bl{{p.XMin(), p.YMin()}, {uv.XMin(), uv.YMin()}, color};
    UiVertex tl{{p.XMin(), p.YMax()}, {uv.XMin(), uv.YMax()}, color};
    UiVertex tr{{p.XMax(), p.YMax()}, {uv.XMax(), uv.YMax()}, color};
    UiVertex br{{p.XMax(), p.YMin()}, {uv.XMax(), uv.YMin()}, color};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void ImageGeometry::FillShape(FillMethod method, int origin, bool clockwise, float amount,
                              std::vector<Vector2>& out) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f) return;
    switch (method) {
        case FillMethod::Horizontal:
            // Any origin other than Right fills from the left. An amount of 0.25 from the right
            // covers x from 0.75 to 1.
            if (origin == static_cast<int>(OriginHorizontal::Right))
                Box(1.0f - amount, 0.0f, 1.0f, 1.0f, out);
            else
                Box(0.0f, 0.0f, amount, 1.0f, out);
            return;
        case FillMethod::Vertical:
            if (origin == static_cast<int>(OriginVertical::Top))
                Box(0.0f, 1.0f - amount, 1.0f, 1.0f, out);
            else
                Box(0.0f, 0.0f, 1.0f, amount, out);
            return;
        case FillMethod::Radial90: {
            // Centred on a corner; the sweep runs between the corner's two edges.
            static const Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The lower angle of the quarter turn that lies inside the square for each corner; a
            // clockwise sweep starts from the upper end, 90 further on. Origin 0, clockwise,
            // amount 0.5 starts at 90 and sweeps to 45, giving the triangle (0, 0), (0, 1), (1,
            // 1). The two tables share their index, so they must be changed together.
            static const float kLow[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            int o = std::clamp(origin, 0, 3);
            Radial(kCorner[o], clockwise ? kLow[o] + 90.0f : kLow[o], 90.0f, clockwise, amount, out);
            return;
        }
        case FillMethod::Radial180: {
            // Centred on an edge's middle; the sweep runs over the half inside.
            static const Vector2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float kLow[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            int o = std::clamp(origin, 0, 3);
            Radial(kEdge[o], clockwise ? kLow[o] + 180.0f : kLow[o], 180.0f, clockwise, amount, out);
            return;
        }
        case FillMethod::Radial360: {
            // Straight down, right, up and left. The start is the same for both directions, since
            // a full turn has no upper or lower end.
            static const float kStart[4] = {270.0f, 0.0f, 90.0f, 180.0f};
            Radial(Vector2(0.5f, 0.5f), kStart[std::clamp(origin, 0, 3)], 360.0f, clockwise, amount, out);
            return;
        }
    }
}

void ImageGeometry::Build(const Image& image, const Sprite* sprite, const Rect& rect, const Vector2& pivot,
                          const Color& color, std::vector<UiVertex>& out) {
    const Rect uv = SpriteUv(sprite);
    const Vector2 spriteSize = sprite ? sprite->Size() : Vector2::Zero();
    const bool keepAspect = image.PreserveAspect() && sprite && spriteSize.x > 0.0f && spriteSize.y > 0.0f;
    ImageType type = image.Type();
    // Sliced reads the sprite's border and texture directly, so it must not be reached without a
    // sprite.
    if (!sprite && (type == ImageType::Sliced || type == ImageType::Tiled)) type = ImageType::Simple;

    switch (type) {
        case ImageType::Simple:
            Quad(out, keepAspect ? Image::PreserveAspectRect(rect, spriteSize, pivot) : rect, uv, color);
            return;
        case ImageType::Filled: {
            Rect r = keepAspect ? Image::PreserveAspectRect(rect, spriteSize, pivot) : rect;
            std::vector<Vector2> shape;
            FillShape(image.GetFillMethod(), image.FillOrigin(), image.FillClockwise(), image.FillAmount(),
                      shape);
            // One unit point gives both the position and the texture coordinate, so a partial fill
            // uncovers the picture instead of squeezing it.
            for (const Vector2& t : shape) out.push_back({Lerp(r, t), Lerp(uv, t), color});
            return;
        }
        case ImageType::Sliced: {
            Vector4 b = sprite->Border();
            if (b.x + b.y + b.z + b.w <= 0.0f) {
                Quad(out, rect, uv, color);
                return;
            }
            // Positions use the adjusted borders and texture coordinates the sprite's own, so the
            // border texels stay the same even when they are drawn at another size. For a rect
            // from 0 to 100 with adjusted side borders of 10, xs is 0, 10, 90, 100.
            Vector4 a = Image::AdjustedBorders(b, rect);
            const float tw = static_cast<float>(std::max(sprite->Texture()->Width(), 1));
            const float th = static_cast<float>(std::max(sprite->Texture()->Height(), 1));
            const Rect& sr = sprite->TextureRect();
            const float xs[4] = {rect.XMin(), rect.XMin() + a.x, rect.XMax() - a.z, rect.XMax()};
            const float ys[4] = {rect.YMin(), rect.YMin() + a.y, rect.YMax() - a.w, rect.YMax()};
            const float us[4] = {sr.XMin() / tw, (sr.XMin() + b.x) / tw, (sr.XMax() - b.z) / tw,
                                 sr.XMax() / tw};
            const float vs[4] = {sr.YMin() / th, (sr.YMin() + b.y) / th, (sr.YMax() - b.w) / th,
                                 sr.YMax() / th};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !image.FillCenter()) continue;
                    Quad(out, Rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]),
                         Rect(us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]), color);
                }
            return;
        }
        case ImageType::Tiled: {
            Vector2 tile = spriteSize;
            if (tile.x <= 0.0f || tile.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
                Quad(out, rect, uv, color);
                return;
            }
            float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
            // Both sides grow by the square root because the count falls with the area. A 1000 by
            // 1000 rect with 1 unit tiles would need 1000000; the factor is sqrt(100) = 10, which
            // leaves 100 by 100.
            if (count > kMaxTiles) tile = tile * std::sqrt(count / kMaxTiles);
            // The small margin stops rounding in the repeated additions from adding a sliver of a
            // tile at the far edge.
            for (float y = rect.YMin(); y < rect.YMax() - 1e-4f; y += tile.y) {
                float h = std::min(tile.y, rect.YMax() - y);
                for (float x = rect.XMin(); x < rect.XMax() - 1e-4f; x += tile.x) {
                    float w = std::min(tile.x, rect.XMax() - x);
                    // The last tile is cut, not shrunk: a width of 25 with tiles of 10 gives 10,
                    // 10 and 5, and the last one shows half of the texture width.
                    Quad(out, Rect(x, y, w, h),
                         Rect(uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y), color);
                }
            }
            return;
        }
    }
}

}  // namespace engine

/*
 * Picks the sprite an image shows and works out how it lies in the rectangle, for sizing and for
 * alpha hit tests. SetNativeSize and IsRaycastLocationValid both ask ActiveSprite on each call, so
 * a changed name or override counts at once. The hit test takes a screen point into the
 * rectangle's space, maps it to sprite pixels according to the image type, and compares the alpha
 * there with the threshold.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    // The name must be read before the move below empties the pointer.
    sprite_ = sprite ? sprite->Name() : std::string();
    spriteObject_ = std::move(sprite);
}

std::shared_ptr<const engine::Sprite> Image::ActiveSprite() const {
    SpriteLibrary& library = SpriteLibrary::Of(GetRuntime());
    // An override the library cannot find falls through to the image's own sprite, where an object
    // made in code wins over a library lookup by name.
    if (!override_.empty())
        if (auto s = library.Find(override_)) return s;
    if (spriteObject_) return spriteObject_;
    return library.Find(sprite_);
}

void Image::SetNativeSize() {
    auto sprite = ActiveSprite();
    auto* rt = GetRectTransform();
    if (!sprite || !rt) return;
    // Brings the anchors together first, so that the size delta alone sets the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(sprite->Size());
}

Rect Image::PreserveAspectRect(const Rect& rect, const Vector2& spriteSize, const Vector2& pivot) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    Rect r = rect;
    float spriteRatio = spriteSize.x / spriteSize.y, rectRatio = rect.width / rect.height;
    // The rectangle is relatively wider than the sprite: a 100x100 sprite in a 200x100 rectangle
    // gets width 100, and a pivot.x of 0.5 shifts it right by 50.
    if (rectRatio > spriteRatio) {
        r.width = rect.height * spriteRatio;
        r.x += (rect.width - r.width) * pivot.x;
    } else {
        r.height = rect.width / spriteRatio;
        r.y += (rect.height - r.height) * pivot.y;
    }
    return r;
}

Vector4 Image::AdjustedBorders(const Vector4& border, const Rect& rect) {
    Vector4 b = border;
    float sumX = b.x + b.z, sumY = b.y + b.w;
    // Borders of 30 and 10 in a width of 20 give f = 0.5, so they become 15 and 5 and just meet.
    if (sumX > 0.0f && rect.width < sumX) {
        float f = rect.width / sumX;
        b.x *= f;
        b.z *= f;
    }
    if (sumY > 0.0f && rect.height < sumY) {
        float f = rect.height / sumY;
        b.y *= f;
        b.w *= f;
    }
    return b;
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint) const {
    if (alphaHitThreshold_ <= 0.0f) return true;
    if (alphaHitThreshold_ > 1.0f) return false;
    auto sprite = ActiveSprite();
    auto* rt = GetRectTransform();
    // Without pixels to test, the rectangle alone decides.
    if (!sprite || sprite->Texture()->IsEmpty() || !rt) return true;
    Vector2 local;
    if (!rt->ScreenPointToLocal(screenPoint, &local)) return false;
    Rect rect = rt->GetRect();
    if (preserveAspect_ && (type_ == ImageType::Simple || type_ == ImageType::Filled))
        rect = PreserveAspectRect(rect, sprite->Size(), rt->Pivot());
    if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
    Vector2 p(local.x - rect.x, local.y - rect.y);
    Vector2 size = sprite->Size();
    switch (type_) {
        case ImageType::Simple:
        case ImageType::Filled:
            p = Vector2(p.x * size.x / rect.width, p.y * size.y / rect.height);
            break;
        case ImageType::Tiled:
            // Wraps the point into one tile: with a sprite 32 wide, 70 becomes 6. A zero size is
            // skipped, as fmod by zero gives NaN.
            if (size.x > 0.0f) p.x = std::fmod(p.x, size.x);
            if (size.y > 0.0f) p.y = std::fmod(p.y, size.y);
            break;
        case ImageType::Sliced: {
            Vector4 border = sprite->Border();
            Vector4 adjusted = AdjustedBorders(border, rect);
            const float rectSize[2] = {rect.width, rect.height};
            const float spriteSize[2] = {size.x, size.y};
            const float low[2] = {adjusted.x, adjusted.y}, high[2] = {adjusted.z, adjusted.w};
            const float rawLow[2] = {border.x, border.y}, rawHigh[2] = {border.z, border.w};
            for (int i = 0; i < 2; ++i) {
                float v = p[i];
                // In the low border the coordinate is used as a sprite pixel without scaling.
                if (v <= low[i]) continue;
                if (rectSize[i] - v <= high[i]) {
                    // Keeps the distance from the far edge: with rectangle 100, sprite 30 and high
                    // border 10, v = 95 becomes 25, still 5 from the end.
                    p[i] = v - (rectSize[i] - spriteSize[i]);
                    continue;
                }
                float span = rectSize[i] - high[i] - low[i];
                float t = span > 0.0f ? (v - low[i]) / span : 0.0f;
                // The middle is stretched: with those sizes and a low border of 10 as well, v = 50
                // gives t = 0.5 and pixel 10 + 10 * 0.5 = 15.
                p[i] = rawLow[i] + (spriteSize[i] - rawHigh[i] - rawLow[i]) * t;
            }
            break;
        }
    }
    return sprite->AlphaAt(p) >= alphaHitThreshold_;
}

}  // namespace engine

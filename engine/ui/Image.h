#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins by method, as FillOrigin() numbers them.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

// A UI picture: a sprite tinted by the colour, or a plain rectangle of the colour without one.
// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's borders unstretched;
// Tiled repeats it at its own size; Filled shows only FillAmount (0..1) of it, as loading bars and
// radial timers do.
class Image : public Graphic {
  public:
    // The sprite's name (looked up in the SpriteLibrary).
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite) {
        sprite_ = std::move(sprite);
        spriteObject_.reset();
    }
    // A sprite made in code; its name becomes Sprite().
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);
    // Drawn instead of the sprite while set (sprite-swap transitions); empty clears it.
    const std::string& OverrideSprite() const { return override_; }
    void SetOverrideSprite(std::string sprite) { override_ = std::move(sprite); }
    // The sprite that draws now; nullptr when none (or its name is unknown).
    std::shared_ptr<const engine::Sprite> ActiveSprite() const;

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    // Radial fills only: clockwise from the origin, or against.
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Sliced images only: whether the middle part draws.
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    // Simple and filled images: the sprite keeps its proportions, fitted inside the rectangle and placed
    // by the pivot.
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Pointer hits on pixels whose alpha is below this threshold pass through the image. 0 (the default)
    // tests the rectangle only; above 1 nothing hits.
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    // Where a sprite of `spriteSize` draws inside `rect` when it keeps its proportions.
    static Rect PreserveAspectRect(const Rect& rect, const Vector2& spriteSize, const Vector2& pivot);
    // Borders (left, bottom, right, top) shrunk in proportion where the rectangle is too small for them.
    static Vector4 AdjustedBorders(const Vector4& border, const Rect& rect);

  private:
    std::string sprite_;
    std::shared_ptr<const engine::Sprite> spriteObject_;
    std::string override_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0.0f;
};

}  // namespace engine

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour and whether pointer hits stop at it. Drawn only on an object
// with a RectTransform under an enabled canvas. Besides its colour it has a tint (what control
// transitions fade), multiplied in when drawing; the tint never changes GetColor().
class Graphic : public Behaviour {
  public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Fades the tint from where it is now to `target` over `duration` seconds (unscaled time when
    // asked); a duration of 0 or less sets it at once. Channels not used keep their current value.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint at this moment of the fade.
    Color CurrentTint() const;

    // Whether a pointer at this screen point, already inside the rectangle, hits the graphic.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const;

    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the graphic; nullptr when it is not on one.
    Canvas* GetCanvas() const;

  private:
    double Now(bool unscaled) const;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    double fadeStart_ = 0.0;
    float fadeDuration_ = 0.0f;
    bool fadeUnscaled_ = true;
};

}  // namespace engine

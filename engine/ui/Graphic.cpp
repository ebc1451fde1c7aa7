/*
 * Stores a tint fade as two colours, a start time and a length, so nothing has to update it per
 * frame: CurrentTint works the colour out from the clock on each call. CrossFadeColor reads that
 * colour first, then overwrites the stored fade. The canvas lookup walks up the transform parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

double Graphic::Now(bool unscaled) const {
    const GameClock& clock = GetRuntime().Clock();
    return unscaled ? clock.UnscaledTimeAsDouble() : clock.TimeAsDouble();
}

Color Graphic::CurrentTint() const {
    // Leaving here also keeps a zero duration out of the division below.
    if (fadeDuration_ <= 0.0f) return tintTo_;
    double t = (Now(fadeUnscaled_) - fadeStart_) / fadeDuration_;
    if (t >= 1.0) return tintTo_;
    return Color::Lerp(tintFrom_, tintTo_, t < 0.0 ? 0.0f : static_cast<float>(t));
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Read before the fields change, so a new fade continues from the visible tint: white to
    // black, interrupted at a quarter of its time, goes on from 0.75 grey.
    Color now = CurrentTint();
    Color to = target;
    if (!useRGB) to = Color(now.r, now.g, now.b, target.a);
    if (!useAlpha) to.a = now.a;
    tintFrom_ = now;
    tintTo_ = to;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    fadeStart_ = Now(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is only filler, since useRGB is false and the current RGB is kept.
    CrossFadeColor(Color(1.0f, 1.0f, 1.0f, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::IsRaycastLocationValid(const Vector2&) const {
    return true;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) return c;
    return nullptr;
}

}  // namespace engine

/*
 * Works out the canvas scale from the screen size, the reference resolution and the match mode, or
 * returns the fixed factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    reference_ = Vector2(std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f));
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    Vector2 reference = reference_;
    // An 800x600 reference on a 600x800 screen becomes 600x800, so the scale is 1.
    if (turnWithScreen_ && (screen.x < screen.y) != (reference.x < reference.y))
        reference = Vector2(reference.y, reference.x);
    float byWidth = screen.x / reference.x, byHeight = screen.y / reference.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space makes match 0.5 treat doubling the width like halving the height.
    float logWidth = std::log2(byWidth), logHeight = std::log2(byHeight);
    // With an 800x600 reference, a 1600x600 screen gives logs 1 and 0; match 0.5 takes 0.5, so the
    // scale is about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine

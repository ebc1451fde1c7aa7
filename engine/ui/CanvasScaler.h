#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets how many screen pixels one unit of its canvas covers. Constant pixel size uses ScaleFactor();
// scale with screen size fits the reference resolution to the screen: by width (match 0), by height
// (match 1) or a blend in between on a logarithmic scale, or so the whole reference area fits (Expand)
// or fills (Shrink) the screen.
class CanvasScaler : public Behaviour {
  public:
    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    float ScaleFactor() const { return scaleFactor_; }
    // At least 0.01.
    void SetScaleFactor(float factor) { scaleFactor_ = factor < 0.01f ? 0.01f : factor; }
    const Vector2& ReferenceResolution() const { return reference_; }
    // Each side at least 1.
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match) { match_ = match < 0.0f ? 0.0f : (match > 1.0f ? 1.0f : match); }

    // On: a landscape reference counts as its portrait twin on a portrait screen (and the other way
    // round), so a phone turned sideways keeps the same scale. Off by default.
    bool TurnReferenceWithScreen() const { return turnWithScreen_; }
    void SetTurnReferenceWithScreen(bool turn) { turnWithScreen_ = turn; }

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(const Vector2& screen) const;

  private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 reference_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    bool turnWithScreen_ = false;
};

}  // namespace engine

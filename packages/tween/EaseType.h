#pragma once

#include <optional>
#include <string_view>

namespace tween {

// The easing curves, numbered as tween argument tables and saved UI animations store them.
enum class EaseType {
    easeInQuad = 0,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

inline constexpr int kEaseTypeCount = 33;

// Where a curve stands at `t` (0..1): 0 at the start, 1 at the end. Back, elastic and spring curves
// overshoot on the way; punch swings out and comes back, so it is 0 again at the end.
float Ease(EaseType type, float t);
// `from` to `to` along the curve.
float Ease(EaseType type, float from, float to, float t);

// The curve's name as written above ("easeOutExpo"); letter case is ignored when parsing.
std::string_view EaseName(EaseType type);
std::optional<EaseType> ParseEase(std::string_view name);

}  // namespace tween

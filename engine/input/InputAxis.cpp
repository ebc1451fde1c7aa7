/*
 * Eases a key axis towards its input at a fixed rate per second, while pointer sources are scaled
 * directly with no memory of earlier frames.
 */
#include "engine/input/InputAxis.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void InputAxis::Update(float input, float unscaledDelta) {
    if (setup_.source != InputAxisSetup::Source::Keys) {
        value_ = raw_ = input * setup_.sensitivity;
        return;
    }
    raw_ = input;
    if (input == 0.0f) {
        value_ = Mathf::MoveTowards(value_, 0.0f, setup_.gravity * unscaledDelta);
        return;
    }
    // Steering from full left to right should not coast through the centre.
    if (setup_.snap && value_ != 0.0f && (value_ > 0.0f) != (input > 0.0f)) value_ = 0.0f;
    // From rest with sensitivity 3, a 0.1 s frame with input 1 gives 0.3.
    value_ = Mathf::MoveTowards(value_, input, setup_.sensitivity * unscaledDelta);
}

float InputAxis::Value() const { return std::fabs(value_) < setup_.dead ? 0.0f : value_; }

}  // namespace engine

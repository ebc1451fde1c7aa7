#pragma once

#include <utility>

#include "engine/input/InputAxisSetup.h"

namespace engine {

// One axis setup and its smoothed value across frames.
class InputAxis {
public:
    explicit InputAxis(InputAxisSetup setup) : setup_(std::move(setup)) {}

    const InputAxisSetup& Setup() const { return setup_; }

    // One frame, `unscaledDelta` seconds long. For Keys, `input` is the raw direction (-1, 0, +1)
    // and the value eases towards it; for pointer sources it is the device delta this frame.
    void Update(float input, float unscaledDelta);
    void Reset() { value_ = raw_ = 0.0f; }

    float Value() const;
    float Raw() const { return raw_; }

private:
    InputAxisSetup setup_;
    float value_ = 0.0f;
    float raw_ = 0.0f;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

// How a named axis or button reads the devices. Several setups may share a name ("Submit" has
// two); the axis then reads whichever has the larger magnitude, the button whichever is pressed.
struct InputAxisSetup {
    enum class Source { Keys, MouseX, MouseY, ScrollWheel };

    std::string name;
    Source source = Source::Keys;
    // Keys: any held positive key pushes towards +1, any negative towards -1; both cancel out.
    // GetButton reads the positive keys only.
    std::vector<KeyCode> negativeKeys;
    std::vector<KeyCode> positiveKeys;
    // Units per second back towards 0 with no key held (Keys only).
    float gravity = 1000.0f;
    // Keys: units per second towards the target. Pointer sources: factor on the device delta.
    float sensitivity = 1000.0f;
    // Magnitudes below this read as 0.
    float dead = 0.001f;
    // Pressing the opposite direction jumps to 0 first instead of easing back through it.
    bool snap = false;
};

// Horizontal, Vertical, Fire1-3, Jump, Mouse X, Mouse Y, Mouse ScrollWheel, Submit, Cancel, as the
// ported game expects them.
std::vector<InputAxisSetup> DefaultInputAxes();

}  // namespace engine

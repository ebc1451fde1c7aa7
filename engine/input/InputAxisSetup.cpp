/*
 * Builds the default axis list from three small presets, each changing only the struct defaults
 * that its kind of input needs.
 */
#include "engine/input/InputAxisSetup.h"

namespace engine {

namespace {

InputAxisSetup KeyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive) {
    InputAxisSetup s;
    s.name = std::move(name);
    s.negativeKeys = std::move(negative);
    s.positiveKeys = std::move(positive);
    s.gravity = 3.0f;
    s.sensitivity = 3.0f;
    s.snap = true;
    return s;
}

// A button is an axis whose value jumps to 1 while held (sensitivity and gravity 1000).
InputAxisSetup ButtonAxis(std::string name, std::vector<KeyCode> keys) {
    // At 1000 units per second a 16 ms frame allows a step of 16, so the value reaches 1 in one
    // update.
    InputAxisSetup s;
    s.name = std::move(name);
    s.positiveKeys = std::move(keys);
    return s;
}

// A delta of 10 reads as 1.0. The dead zone is 0 because a small delta such as 0.005 scales to
// 0.0005, which the default of 0.001 would hide.
InputAxisSetup PointerAxis(std::string name, InputAxisSetup::Source source) {
    InputAxisSetup s;
    s.name = std::move(name);
    s.source = source;
    s.gravity = 0.0f;
    s.sensitivity = 0.1f;
    s.dead = 0.0f;
    return s;
}

}  // namespace

std::vector<InputAxisSetup> DefaultInputAxes() {
    using enum KeyCode;
    using Source = InputAxisSetup::Source;
    // Space sits under both Jump and Submit, so one press sets off both.
    return {
        KeyAxis("Horizontal", {LeftArrow, A}, {RightArrow, D}),
        KeyAxis("Vertical", {DownArrow, S}, {UpArrow, W}),
        ButtonAxis("Fire1", {LeftControl, Mouse0}),
        ButtonAxis("Fire2", {LeftAlt, Mouse1}),
        ButtonAxis("Fire3", {LeftShift, Mouse2}),
        ButtonAxis("Jump", {Space}),
        PointerAxis("Mouse X", Source::MouseX),
        PointerAxis("Mouse Y", Source::MouseY),
        PointerAxis("Mouse ScrollWheel", Source::ScrollWheel),
        ButtonAxis("Submit", {Return}),
        ButtonAxis("Submit", {KeypadEnter, Space}),
        ButtonAxis("Cancel", {Escape}),
    };
}

}  // namespace engine

/*
 * Works in a fixed order each Update(): ApplySettings() shows the controls the settings call for,
 * RouteTouches() passes finger or mouse events to them, and Feed() turns their state into virtual
 * input. The map fingers_ ties a finger to the control it went down on. The flags feedsSteer_,
 * feedsThrottle_ and handBrakeDown_ remember what this panel has put into Input, so that it takes
 * back only its own values.
 */
#include "packages/vehicle/MobileControls.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/JoystickControl.h"
#include "packages/vehicle/MobileControlSettings.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/TiltSteering.h"
#include "packages/vehicle/VehicleInput.h"

namespace vehicle {

namespace {

// The mouse acts as one more finger when no finger is down.
constexpr int kMouseFinger = -1000;

template <class T>
void Show(const engine::Ref<T>& control, bool shown) {
    if (T* c = control.Get()) c->GetObject().SetActive(shown);
}

bool Usable(const TouchControl* c) {
    return c && !c->IsDestroyed() && c->IsInteractable();
}

}  // namespace

void MobileControls::SetLayout(const MobileControlsLayout& layout) {
    // Fingers still down belong to controls of the old layout, so these are let go first. Such a
    // finger has to go down again before it can work a new control.
    ReleaseAll();
    layout_ = layout;
    // The largest value means that nothing has been applied yet: revisions count up from 0, so the
    // next ApplySettings() cannot take the layout for up to date.
    appliedRevision_ = std::numeric_limits<uint64_t>::max();
}

void MobileControls::Start() {
    ApplySettings();
}

void MobileControls::Update() {
    engine::Input& input = GetRuntime().Process<engine::Input>();
    // Settings come first, so a touch that begins in this frame is tested against the controls now
    // shown; feeding comes last, so it takes effect in the same frame.
    ApplySettings();
    RouteTouches(input);
    Feed(input);
}

void MobileControls::OnDisable() {
    ReleaseAll();
    engine::Input& input = GetRuntime().Process<engine::Input>();
    // Update() no longer runs while disabled, so values still fed must be withdrawn here or they
    // would stay in Input. Resetting the flags lets the next enabling start with nothing fed.
    if (feedsSteer_) input.ClearVirtualAxis(kSteerAxis);
    if (feedsThrottle_) input.ClearVirtualAxis(kThrottleAxis);
    if (handBrakeDown_) input.SetVirtualButton(kHandBrakeButton, false);
    feedsSteer_ = feedsThrottle_ = handBrakeDown_ = false;
}

void MobileControls::ApplySettings() {
    const MobileControlSettings& settings = GetRuntime().Process<MobileControlSettings>();
    if (settings.Revision() == appliedRevision_) return;
    appliedRevision_ = settings.Revision();
    bool joystickLayout = settings.Kind() == ControllerKind::Joystick;
    SteeringSource steering = settings.Steering();
    // The stick's y axis replaces the pedals, so the Joystick layout hides them along with the
    // hand brake.
    Show(layout_.gas, !joystickLayout);
    Show(layout_.brake, !joystickLayout);
    Show(layout_.handBrake, !joystickLayout);
    Show(layout_.left, steering == SteeringSource::Buttons);
    Show(layout_.right, steering == SteeringSource::Buttons);
    Show(layout_.wheel, steering == SteeringSource::Wheel);
    // Shown by layout, not by steering source: when tilt or the wheel steers in the Joystick
    // layout, the stick still gives the throttle.
    Show(layout_.joystick, joystickLayout);
    if (TiltSteering* tilt = layout_.tilt.Get()) tilt->SetEnabled(steering == SteeringSource::Tilt);
}

std::vector<TouchControl*> MobileControls::Controls() const {
    std::vector<TouchControl*> out;
    // The order matters where controls overlap, since ControlAt() takes the first match: a pedal
    // wins over the wheel, and the gear lever comes last.
    for (TouchControl* c :
         {static_cast<TouchControl*>(layout_.gas.Get()), static_cast<TouchControl*>(layout_.brake.Get()),
          static_cast<TouchControl*>(layout_.handBrake.Get()), static_cast<TouchControl*>(layout_.left.Get()),
          static_cast<TouchControl*>(layout_.right.Get()), static_cast<TouchControl*>(layout_.wheel.Get()),
          static_cast<TouchControl*>(layout_.joystick.Get()), static_cast<TouchControl*>(layout_.gearLever.Get())})
        if (c) out.push_back(c);
    return out;
}

TouchControl* MobileControls::ControlAt(engine::Vector2 position) const {
    for (TouchControl* c : Controls())
        if (Usable(c) && c->ScreenRect().Contains(position)) return c;
    return nullptr;
}

void MobileControls::RouteTouches(engine::Input& input) {
    auto press = [&](int finger, engine::Vector2 at) {
        // A control that refuses the press gets no entry, so later moves of that finger are
        // ignored.
        if (TouchControl* c = ControlAt(at); c && c->PointerDown(at)) fingers_[finger] = c;
    };
    // The position is not matched against the rect again: a finger that slides off its control
    // keeps working it until it lifts or the control stops being usable.
    auto move = [&](int finger, engine::Vector2 at) {
        auto it = fingers_.find(finger);
        if (it == fingers_.end()) return;
        if (TouchControl* c = it->second.Get(); Usable(c))
            c->PointerMove(at);
        else
            fingers_.erase(it);
    };
    auto lift = [&](int finger) {
        auto it = fingers_.find(finger);
        if (it == fingers_.end()) return;
        // Usable() is not asked here, so a control that has just stopped being interactable still
        // gets its release.
        if (TouchControl* c = it->second.Get()) c->PointerUp();
        fingers_.erase(it);
    };

    int touches = input.TouchCount();
    for (int i = 0; i < touches; ++i) {
        engine::Touch t = input.GetTouch(i);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                press(t.fingerId, t.position);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                move(t.fingerId, t.position);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                lift(t.fingerId);
                break;
        }
    }
    // With fingers down, the pointer buttons only echo them.
    if (touches > 0) return;
    engine::Vector2 mouse(input.MousePosition().x, input.MousePosition().y);
    // Without the button, lift runs every frame and does nothing unless the mouse had hold of a
    // control.
    if (input.GetMouseButtonDown(0))
        press(kMouseFinger, mouse);
    else if (input.GetMouseButton(0))
        move(kMouseFinger, mouse);
    else
        lift(kMouseFinger);
}

void MobileControls::Feed(engine::Input& input) {
    const MobileControlSettings& settings = GetRuntime().Process<MobileControlSettings>();
    // A control hidden while a finger is on it counts as let go, because its object must be active
    // too.
    auto held = [](const auto& ref) { return ref && ref->Held() && ref->GetObject().ActiveInHierarchy(); };

    bool throttleActive = false;
    float throttle = 0.0f;
    if (settings.Kind() == ControllerKind::Joystick) {
        if (held(layout_.joystick)) {
            throttleActive = true;
            throttle = layout_.joystick->Value().y;
        }
    } else if (held(layout_.gas) || held(layout_.brake)) {
        throttleActive = true;
        // Both pedals together give 0, which is still fed as a value in use, so the keyboard does
        // not take over.
        throttle = (held(layout_.gas) ? 1.0f : 0.0f) - (held(layout_.brake) ? 1.0f : 0.0f);
    }

    bool steerActive = false;
    float steer = 0.0f;
    switch (settings.Steering()) {
        case SteeringSource::Tilt:
            if (TiltSteering* tilt = layout_.tilt.Get(); tilt && tilt->IsActiveAndEnabled()) {
                steer = tilt->Read(input);
                // A tilt inside the dead zone reads as exactly 0 and counts as not in use, which
                // leaves the axis to the keyboard.
                steerActive = steer != 0.0f;
            }
            break;
        case SteeringSource::Wheel:
            // A released wheel goes on steering while it turns back and gives up the axis only at
            // exactly 0.
            if (SteeringWheelControl* wheel = layout_.wheel.Get();
                wheel && wheel->GetObject().ActiveInHierarchy() &&
                (wheel->Held() || wheel->Angle() != 0.0f)) {
                steer = wheel->Value();
                steerActive = true;
            }
            break;
        case SteeringSource::Joystick:
            if (held(layout_.joystick)) {
                steer = layout_.joystick->Value().x;
                steerActive = true;
            }
            break;
        case SteeringSource::Buttons:
            if (held(layout_.left) || held(layout_.right)) {
                steer = (held(layout_.right) ? 1.0f : 0.0f) - (held(layout_.left) ? 1.0f : 0.0f);
                steerActive = true;
            }
            break;
    }

    // The axis is cleared once, in the frame its control goes out of use; after that it is left
    // alone. Steering below works the same way.
    if (throttleActive)
        input.SetVirtualAxis(kThrottleAxis, throttle);
    else if (feedsThrottle_)
        input.ClearVirtualAxis(kThrottleAxis);
    feedsThrottle_ = throttleActive;
    if (steerActive)
        input.SetVirtualAxis(kSteerAxis, steer);
    else if (feedsSteer_)
        input.ClearVirtualAxis(kSteerAxis);
    feedsSteer_ = steerActive;

    bool handBrake = held(layout_.handBrake);
    // Sent only on a change, so holding the button gives one press and one release.
    if (handBrake != handBrakeDown_) input.SetVirtualButton(kHandBrakeButton, handBrake);
    handBrakeDown_ = handBrake;
}

void MobileControls::ReleaseAll() {
    // Emptying the map alone would leave these controls without their PointerUp(), as no later
    // lift could find them.
    for (auto& [finger, control] : fingers_)
        if (TouchControl* c = control.Get()) c->PointerUp();
    fingers_.clear();
}

}  // namespace vehicle

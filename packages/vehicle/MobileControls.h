#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Input;
}

namespace vehicle {

class GearLever;
class HoldButton;
class JoystickControl;
class SteeringWheelControl;
class TiltSteering;
class TouchControl;

// The controls of one on-screen panel; any of them may be left unset.
struct MobileControlsLayout {
    engine::Ref<HoldButton> gas;
    engine::Ref<HoldButton> brake;
    engine::Ref<HoldButton> handBrake;
    engine::Ref<HoldButton> left;
    engine::Ref<HoldButton> right;
    engine::Ref<SteeringWheelControl> wheel;
    engine::Ref<JoystickControl> joystick;
    engine::Ref<TiltSteering> tilt;
    // Shown in every control mode; it moves the vehicle's selection itself, so it feeds no axis.
    engine::Ref<GearLever> gearLever;
};

// The on-screen driving panel. It shows the controls that MobileControlSettings ask for (again
// whenever they change), hands each finger or the mouse to the control it went down on, and feeds
// what the controls say into Input's virtual axes and buttons under the names of VehicleInput.h.
// While no on-screen control is in use it leaves the axes to the keyboard. Runs early in Update,
// so behaviours of the same frame read the fed values.
class MobileControls : public engine::Behaviour {
  public:
    static constexpr int kExecutionOrder = -100;

    const MobileControlsLayout& Layout() const { return layout_; }
    void SetLayout(const MobileControlsLayout& layout);

    void Start() override;
    void Update() override;
    // Hidden, it lets go of every control and stops feeding Input.
    void OnDisable() override;

  private:
    void ApplySettings();
    void RouteTouches(engine::Input& input);
    void Feed(engine::Input& input);
    TouchControl* ControlAt(engine::Vector2 position) const;
    std::vector<TouchControl*> Controls() const;
    void ReleaseAll();

    MobileControlsLayout layout_;
    uint64_t appliedRevision_ = std::numeric_limits<uint64_t>::max();
    std::map<int, engine::Ref<TouchControl>> fingers_;
    bool feedsSteer_ = false;
    bool feedsThrottle_ = false;
    bool handBrakeDown_ = false;
};

}  // namespace vehicle

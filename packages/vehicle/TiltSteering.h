#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Input;
}

namespace vehicle {

// Steering from tilting the device. It reads the accelerometer along DeviceAxis() (device
// coordinates, not turned with the screen orientation, so the scene sets the axis for the way the
// game is held). MobileControls enables it only while the settings ask for tilt steering.
class TiltSteering : public engine::Behaviour {
  public:
    const engine::Vector3& DeviceAxis() const { return axis_; }
    void SetDeviceAxis(const engine::Vector3& axis) { axis_ = axis; }
    // Steering per g of tilt along the axis.
    float Sensitivity() const { return sensitivity_; }
    void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
    // Tilts giving less steering than this read as 0.
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone) { deadZone_ = deadZone < 0.0f ? 0.0f : deadZone; }

    // -1 to 1.
    float Read(const engine::Input& input) const;

  private:
    engine::Vector3 axis_{1.0f, 0.0f, 0.0f};
    float sensitivity_ = 2.0f;
    float deadZone_ = 0.05f;
};

}  // namespace vehicle

#pragma once

namespace vehicle {

// What the driver has selected on the gear lever.
enum class DriveSelection {
    // Forward gears, shifted automatically; the brake pedal reverses once the car has stopped.
    Drive,
    // The hand brake holds and no power reaches the wheels.
    Park,
    // The throttle drives backwards; the brake pedal only brakes.
    Reverse,
};

}  // namespace vehicle

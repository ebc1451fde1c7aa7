/*
 * Fills the type registry with the package's behaviours, pairing each class with a name string.
 * The car and camera entries also tie message names to member functions, and MobileControls brings
 * its own execution order.
 */
#include "packages/vehicle/VehiclePackageTypes.h"

#include "engine/core/TypeRegistry.h"
#include "packages/vehicle/CarCameraRig.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/Dashboard.h"
#include "packages/vehicle/GearLever.h"
#include "packages/vehicle/HoldButton.h"
#include "packages/vehicle/JoystickControl.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/SteeringWheelControl.h"
#include "packages/vehicle/TiltSteering.h"

namespace vehicle {

void RegisterVehiclePackageTypes(engine::TypeRegistry& registry) {
    // The names are plain strings, separate from the C++ identifiers: renaming a class or method
    // leaves its registered name as it was until the string is edited too.
    registry.Register<CarController>("CarController")
        .Message("StartEngine", &CarController::StartEngine)
        .Message("StopEngine", &CarController::StopEngine);
    registry.Register<CarCameraRig>("CarCameraRig").Message("ChangeCamera", &CarCameraRig::ChangeCamera);
    registry.Register<Dashboard>("Dashboard");
    registry.Register<MobileControls>("MobileControls").ExecutionOrder(MobileControls::kExecutionOrder);
    registry.Register<HoldButton>("HoldButton");
    registry.Register<SteeringWheelControl>("SteeringWheelControl");
    registry.Register<JoystickControl>("JoystickControl");
    registry.Register<TiltSteering>("TiltSteering");
    registry.Register<GearLever>("GearLever");
}

}  // namespace vehicle

#include "game/vehicles/VehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/GearSettings.h"
#include "game/vehicles/LaserBullet.h"
#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/UserControl.h"
#include "game/vehicles/car.h"
#include "packages/vehicle/VehiclePackageTypes.h"

namespace game {

void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    vehicle::RegisterVehiclePackageTypes(registry);
    registry.Register<car>("car");
    registry.Register<SteeringWheelRotation>("SteeringWheelRotation");
    registry.Register<GearSettings>("GearSettings").Message("OnValueChanged", &GearSettings::OnValueChanged);
    registry.Register<EngineStart>("EngineStart")
        .Message("ButtonClick", &EngineStart::ButtonClick)
        .Message("IndicatorClick", &EngineStart::IndicatorClick);
    registry.Register<UserControl>("UserControl");
    registry.Register<LaserBullet>("LaserBullet");
}

}  // namespace game

/*
 * Fills a type registry with vehicle behaviours, so that they can be found by a string instead of
 * a C++ type. It first hands the registry to the vehicle package, then adds the game's own
 * classes, each under a string spelled like its class. Three of them also bind message names to
 * member functions.
 */
#include "game/vehicles/VehicleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/vehicles/BusSoundController.h"
#include "game/vehicles/EngineSound.h"
#include "game/vehicles/EngineStart.h"
#include "game/vehicles/GearSettings.h"
#include "game/vehicles/LaserBullet.h"
#include "game/vehicles/SkidMarkPool.h"
#include "game/vehicles/SteeringWheelRotation.h"
#include "game/vehicles/TyreSmoke.h"
#include "game/vehicles/UserControl.h"
#include "game/vehicles/VehicleEffect.h"
#include "game/vehicles/collisionSound.h"
#include "game/vehicles/hands.h"
#include "game/vehicles/skidMarks.h"
#include "game/vehicles/car.h"
#include "packages/vehicle/VehiclePackageTypes.h"

namespace game {

void RegisterVehicleTypes(engine::TypeRegistry& registry) {
    vehicle::RegisterVehiclePackageTypes(registry);
    // The string is a key apart from the C++ name: renaming the class leaves it as it was, and
    // changing it breaks whatever still looks up the old text.
    registry.Register<car>("car");
    registry.Register<SteeringWheelRotation>("SteeringWheelRotation");
    registry.Register<GearSettings>("GearSettings").Message("OnValueChanged", &GearSettings::OnValueChanged);
    registry.Register<EngineStart>("EngineStart")
        .Message("ButtonClick", &EngineStart::ButtonClick)
        .Message("IndicatorClick", &EngineStart::IndicatorClick);
    registry.Register<UserControl>("UserControl");
    registry.Register<LaserBullet>("LaserBullet");
    registry.Register<skidMarks>("skidMarks");
    registry.Register<SkidMarkPool>("SkidMarkPool");
    registry.Register<collisionSound>("collisionSound");
    registry.Register<BusSoundController>("BusSoundController");
    registry.Register<EngineSound>("EngineSound");
    registry.Register<VehicleEffect>("VehicleEffect")
        .Message("StartBlinking", &VehicleEffect::StartBlinking)
        .Message("StopBlinking", &VehicleEffect::StopBlinking);
    registry.Register<hands>("hands");
    registry.Register<TyreSmoke>("TyreSmoke");
}

}  // namespace game

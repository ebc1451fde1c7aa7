#pragma once

namespace engine {
class TypeRegistry;
}

namespace vehicle {

// Registers every behaviour of the vehicle package by its class name, with the named messages
// that buttons and other objects call ("StartEngine", "StopEngine", "ChangeCamera").
void RegisterVehiclePackageTypes(engine::TypeRegistry& registry);

}  // namespace vehicle

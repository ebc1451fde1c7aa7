#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers every behaviour of the game's vehicles, and those of the vehicle package, by class
// name with the named messages that buttons and the gear lever call.
void RegisterVehicleTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers every behaviour of the app shell by its class name, with the named messages that
// buttons and animation events call.
void RegisterShellTypes(engine::TypeRegistry& registry);

}  // namespace game

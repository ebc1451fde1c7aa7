#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the behaviours of the UI style module by class name.
void RegisterUiStyleTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the menu screens' behaviours by class name, with their named messages.
void RegisterMenusTypes(engine::TypeRegistry& registry);

}  // namespace game

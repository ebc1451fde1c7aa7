#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the behaviours of the UI effects module by class name, with their named messages.
void RegisterUiEffectsTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the UI sound behaviours by class name, with their named messages.
void RegisterUiSoundTypes(engine::TypeRegistry& registry);

}  // namespace game

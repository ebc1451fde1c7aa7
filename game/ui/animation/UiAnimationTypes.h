#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the UI animation behaviours with the handlers their tweens call by name.
void RegisterUiAnimationTypes(engine::TypeRegistry& registry);

}  // namespace game

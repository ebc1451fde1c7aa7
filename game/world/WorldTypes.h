#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the world utilities (mirror reflection, screenshot rig, frame counter) by class name, with
// the named messages scheduled calls and buttons use.
void RegisterWorldTypes(engine::TypeRegistry& registry);

}  // namespace game

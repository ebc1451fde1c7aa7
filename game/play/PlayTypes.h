#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the level behaviours by class name, with the named messages their buttons, scene events
// and the timer call, and the timer's early execution order.
void RegisterPlayTypes(engine::TypeRegistry& registry);

}  // namespace game

/*
 * Declares the one function that registers the traffic behaviours with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterTrafficTypes(engine::TypeRegistry& registry);

}  // namespace game

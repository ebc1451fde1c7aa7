#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the behaviours of the ad mediation module by class name.
void RegisterAdsMediationTypes(engine::TypeRegistry& registry);

}  // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the rating prompt, cross-promotion, dialogue and ads test scene behaviours.
void RegisterAdsServicesTypes(engine::TypeRegistry& registry);

}  // namespace game

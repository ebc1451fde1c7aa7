#include "game/ads/mediation/AdsMediationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/mediation/AdInitializer.h"

namespace game {

void RegisterAdsMediationTypes(engine::TypeRegistry& registry) {
    registry.Register<AdInitializer>("AdInitializer");
}

}  // namespace game

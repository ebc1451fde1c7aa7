/*
 * Registers KIROUIStyleApply under its class name and binds two of its methods to message names
 * spelled exactly like the methods.
 */
#include "game/ui/style/UiStyleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/style/KIROUIStyleApply.h"

namespace game {

void RegisterUiStyleTypes(engine::TypeRegistry& registry) {
    registry.Register<KIROUIStyleApply>("KIROUIStyleApply")
        .Message("ApplyUIStyle", &KIROUIStyleApply::ApplyUIStyle)
        .Message("AddComponentsSouds", &KIROUIStyleApply::AddComponentsSouds);
}

}  // namespace game

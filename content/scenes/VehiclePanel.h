#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace game {
class GameplayController;
}

namespace content::gameplay {

// The level's vehicle panel on `canvas` (inactive until the controller's VehicleSelectionPressed):
// the vehicles of the table with their names, prices, locks and ratings; an owned one becomes the
// vehicle of the next start, a locked one is bought with coins and the level restarts with it.
// Named "VehicleSelectionPanel"; the controller's `vehicleSelection` is set to it.
engine::SceneObject& BuildVehiclePanel(engine::SceneObject& canvas, engine::Ref<game::GameplayController> controller);

}  // namespace content::gameplay

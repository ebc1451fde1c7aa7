/*
 * Makes the traffic behaviours known to the type registry under string names, together with the
 * methods that can be reached as named messages. The navigation types are registered by the same
 * call, ahead of the behaviours that use agents.
 */
#include "game/vehicles/traffic/TrafficTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavTypes.h"
#include "game/vehicles/traffic/MoveAwayFromPlayer.h"
#include "game/vehicles/traffic/NavmeshController.h"
#include "game/vehicles/traffic/NavmeshPathFinding.h"
#include "game/vehicles/traffic/TrafficOFF.h"

namespace game {

void RegisterTrafficTypes(engine::TypeRegistry& registry) {
    engine::RegisterNavTypes(registry);
    // The message name is a string apart from the method pointer, so renaming the method does not
    // change the name that senders use.
    registry.Register<NavmeshPathFinding>("NavmeshPathFinding").Message("PathFinding", &NavmeshPathFinding::PathFinding);
    registry.Register<NavmeshController>("NavmeshController");
    registry.Register<MoveAwayFromPlayer>("MoveAwayFromPlayer")
        .Message("Attack", &MoveAwayFromPlayer::Attack)
        .Message("lookAt", &MoveAwayFromPlayer::lookAt);
    registry.Register<TrafficOFF>("TrafficOFF")
        .Message("TrafficForceFiledON", &TrafficOFF::TrafficForceFiledON)
        .Message("TrafficForceFiledOFF", &TrafficOFF::TrafficForceFiledOFF);
}

}  // namespace game

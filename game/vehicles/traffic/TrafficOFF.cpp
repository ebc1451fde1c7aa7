/*
 * Turns the retreat of a whole group of traffic on or off in one call. Both public methods go
 * through Switch, which skips children without the component and does not look at deeper
 * descendants.
 */
#include "game/vehicles/traffic/TrafficOFF.h"

#include "engine/core/SceneObject.h"
#include "game/vehicles/traffic/MoveAwayFromPlayer.h"

namespace game {

void TrafficOFF::TrafficForceFiledON() {
    Switch(true);
}

void TrafficOFF::TrafficForceFiledOFF() {
    Switch(false);
}

void TrafficOFF::Switch(bool on) {
    const engine::Transform& own = GetObject().GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i)
        if (auto* away = own.GetChild(i)->GetObject().GetComponent<MoveAwayFromPlayer>()) away->SetEnabled(on);
}

}  // namespace game

/*
 * Writes the active state of each listed object from its distance, in both directions, so the
 * result replaces whatever was set earlier in the frame.
 */
#include "game/world/DistanceBasedObjectEnabler.h"

namespace game {

void DistanceBasedObjectEnabler::LateUpdate() {
    const engine::Vector3 here = GetObject().GetTransform().Position();
    for (const auto& o : Objects)
        if (o) o->SetActive((o->GetTransform().Position() - here).Magnitude() < Distance);
}

}  // namespace game

/*
 * Gives one object a fixed active state when a collider with one of three tags enters; leaving
 * reverts nothing.
 */
#include "game/play/ActiveTrigger.h"

#include "game/play/HazardTags.h"
#include "game/play/PlayerTag.h"

namespace game {

void ActiveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Object) return;
    if (ColliderTagged(other, kPlayerCarTag) || ColliderTagged(other, kPlayerTag) ||
        ColliderTagged(other, kPlayerBodyTag))
        Object->SetActive(state);
}

}  // namespace game

/*
 * Switches the listed objects off whenever it is enabled, skipping empty references.
 */
#include "game/world/DisableOnEnable.h"

namespace game {

void DisableOnEnable::OnEnable() {
    for (const auto& o : ToDisable)
        if (o) o->SetActive(false);
}

}  // namespace game

/*
 * Switches the listed objects on whenever it is enabled, skipping empty references.
 */
#include "game/world/EnableOnEnable.h"

namespace game {

void EnableOnEnable::OnEnable() {
    for (const auto& o : ToEnable)
        if (o) o->SetActive(true);
}

}  // namespace game

/*
 * Switches the text by the enter and exit events of player-tagged colliders and ignores other
 * colliders; hiding it at start keeps it off until the first entry.
 */
#include "game/play/Warning.h"

#include "engine/log/Log.h"
#include "game/play/HazardTags.h"
#include "game/play/PlayerTag.h"

namespace game {

void Warning::Start() {
    ShowIfSet(WarningText, false);
}

void Warning::OnTriggerEnter(engine::Collider& other) {
    if (!ColliderTagged(other, kPlayerTag)) return;
    ShowIfSet(WarningText, true);
    GetLog().Info("player is detected");
}

void Warning::OnTriggerExit(engine::Collider& other) {
    if (!ColliderTagged(other, kPlayerTag)) return;
    ShowIfSet(WarningText, false);
    GetLog().Info("player is escaped");
}

}  // namespace game

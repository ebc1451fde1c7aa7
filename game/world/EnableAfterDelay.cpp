/*
 * Schedules a single delayed call at the start, which then activates the listed objects.
 */
#include "game/world/EnableAfterDelay.h"

namespace game {

void EnableAfterDelay::Start() {
    Invoke("EnableObjects", [this] { EnableObjects(); }, Delay);
}

void EnableAfterDelay::EnableObjects() {
    bool any = false;
    for (const auto& o : Objects)
        if (o) {
            o->SetActive(true);
            any = true;
        }
    // A list that is empty or holds only empty references leaves this object active, even with
    // disableSelf.
    if (disableSelf && any) GetObject().SetActive(false);
}

}  // namespace game

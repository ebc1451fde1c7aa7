/*
 * Polls ToCheck late in each frame and stops at the first inactive object. Empty references do not
 * block, so an empty list counts as fulfilled. Without SelfDestructAfter the activation repeats
 * each frame while the condition holds.
 */
#include "game/world/EnableWhenAllEnable.h"

#include "engine/core/Runtime.h"

namespace game {

void EnableWhenAllEnable::LateUpdate() {
    for (const auto& o : ToCheck)
        if (o && !o->ActiveSelf()) return;
    for (const auto& o : ToEnable)
        if (o) o->SetActive(true);
    if (SelfDestructAfter) GetObject().GetRuntime().Destroy(&GetObject());
}

}  // namespace game

/*
 * Reads the key's down event, so holding the key does not count again.
 */
#include "game/shell/BackKey.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace game {

bool BackKeyWentDown(engine::Runtime& runtime) {
    return runtime.Process<engine::Input>().GetKeyDown(engine::KeyCode::Escape);
}

}  // namespace game

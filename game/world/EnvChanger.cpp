/*
 * Draws a number at the start, logs it and activates the matching object: 0 gives Dollar1, 1 gives
 * Dollar2, otherwise Dollar3. The other two are not switched off, so they have to start inactive.
 */
#include "game/world/EnvChanger.h"

#include <string>

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace game {

void EnvChanger::Start() {
    const int r = GetObject().GetRuntime().Process<engine::GameRandom>().Draw(3);
    GetLog().Info("random num is : " + std::to_string(r) + " changing the Env on replaying. ");
    const engine::Ref<engine::SceneObject>& chosen = r == 0 ? Dollar1 : r == 1 ? Dollar2 : Dollar3;
    if (chosen) chosen->SetActive(true);
}

}  // namespace game

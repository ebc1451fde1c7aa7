/*
 * Sets OnLoad active or inactive by whether the store has the scene's name as a key, whatever its
 * value, then writes a missing key even when OnLoad is unset.
 */
#include "game/shell/FirstTimeSceneLoad.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"

namespace game {

void FirstTimeSceneLoad::Start() {
    const std::string& scene = GetScene().Name();
    const bool firstVisit = !Store().HasKey(scene);
    if (OnLoad) OnLoad->SetActive(firstVisit);
    if (firstVisit) Store().SetInt(scene, 1);
}

}  // namespace game

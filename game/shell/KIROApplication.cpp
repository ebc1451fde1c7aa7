#include "game/shell/KIROApplication.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"

namespace game {

void KIROApplication::LoadLevel(engine::Runtime& runtime, std::string_view name) {
    runtime.Store().SetString(kSceneToLoadKey, name);
    runtime.Scenes().LoadScene(kLoadingSceneName);
}

void KIROApplication::LoadLevel(std::string_view name) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) LoadLevel(*runtime, name);
}

}  // namespace game

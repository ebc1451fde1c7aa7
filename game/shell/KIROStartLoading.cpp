#include "game/shell/KIROStartLoading.h"

#include "engine/core/Runtime.h"

namespace game {

void KIROStartLoading::Start() {
    // The extra 0.2 s lets the last frame of the start animation show.
    Invoke(
        "LoadScene", [this] { GetRuntime().Scenes().LoadScene(SceneToLoad); }, AnimationTime + 0.2f);
}

}  // namespace game

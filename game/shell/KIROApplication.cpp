/*
 * Hands the target scene over through the key-value store: LoadLevel writes the name and opens the
 * loading scene, and SceneToLoad reads it back, falling back to the main menu when the name is
 * absent or empty.
 */
#include "game/shell/KIROApplication.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/shell/KIROGameplaySettings.h"

namespace game {

void KIROApplication::LoadLevel(engine::Runtime& runtime, std::string_view name) {
    // Stored before the scene change, so the name is there when the loading scene asks for it.
    runtime.Store().SetString(kSceneToLoadKey, name);
    runtime.Scenes().LoadScene(kLoadingSceneName);
}

void KIROApplication::LoadLevel(std::string_view name) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) LoadLevel(*runtime, name);
}

namespace {
struct MenuVisits {
    int count = 0;
};
}  // namespace

// Returned by reference, so the caller raises the count in place.
int& KIROApplication::MainMenuDisplayCount(engine::Runtime& runtime) { return runtime.Process<MenuVisits>().count; }

std::string KIROApplication::SceneToLoad(engine::Runtime& runtime) {
    std::string name = runtime.Store().GetString(kSceneToLoadKey);
    if (!name.empty()) return name;
    // Nothing else would ever leave the loading scene.
    std::string menu = KIROGameplaySettings::Instance(runtime).MAIN_MENU_NAME;
    runtime.GetLog().Warning(std::string("The loading scene was opened with no scene to load (no '") +
                             kSceneToLoadKey + "' stored); opening " + menu);
    return menu;
}

}  // namespace game

#pragma once

#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

// Every ordinary scene change: the target is remembered in the store and the loading scene opens,
// which then loads the target with a progress display.
class KIROApplication {
public:
    static constexpr const char* kLoadingSceneName = "KIROInGameLoadingAnimated";
    // Store key of the scene the loading scene must open next.
    static constexpr const char* kSceneToLoadKey = "KIROSceneToLoadName";

    // The name is not checked: an unknown one leaves the game in the loading scene.
    static void LoadLevel(engine::Runtime& runtime, std::string_view name);
    // Uses the current runtime; does nothing without one.
    static void LoadLevel(std::string_view name);
    // What the loading scene should open: the stored target, or the main menu (with a warning) when
    // no target was stored, as when the loading scene is opened directly.
    static std::string SceneToLoad(engine::Runtime& runtime);
    // How many times a main menu with MainMenuButtons has started in this run; 0 at launch and
    // never stored.
    static int& MainMenuDisplayCount(engine::Runtime& runtime);
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

class Runtime;

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are built by registered builder functions. Names are looked up ignoring letter case; the
// loaded scene carries the name it was registered under. Loads happen at the end of the frame.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const { return CanonicalName(name).has_value(); }
    std::optional<std::string> CanonicalName(std::string_view name) const;
    std::vector<std::string> RegisteredNames() const;

    Scene& ActiveScene() { return *active_; }
    // Objects moved here survive scene loads.
    Scene& PersistentScene() { return *persistent_; }
    void KeepAcrossLoads(SceneObject& root);

    // Replaces the active scene at the end of this frame. An unknown name is logged and ignored.
    void LoadScene(std::string_view name);
    // Builds the scene in the background; nullptr (and an error line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool LoadPending() const { return pendingLoad_.has_value() || static_cast<bool>(pendingAsync_); }

    // Called sometimes to learn of every switch.
    void AddSceneLoadedListener(std::function<void(Scene&)> listener) {
        loadedListeners_.push_back(std::move(listener));
    }

    // End-of-frame step of the runtime's frame: performs requested loads.
    void ProcessLoads();
    // Frees every scene, with OnDisable/OnDestroy, at shutdown.
    void UnloadAll();

private:
    bool ResolveOrLog(std::string_view name, std::string& canonical) const;
    // Runs the scene's builder with lifecycle calls held until it is done.
    void Populate(Scene& scene);
    void SwitchTo(std::unique_ptr<Scene> next);

    Runtime& runtime_;
    // Keyed by lower-cased name.
    std::map<std::string, std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingLoad_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::unique_ptr<Scene> staged_;
    int framesStaged_ = 0;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
};

}  // namespace engine

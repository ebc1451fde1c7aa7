#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/ApplicationPaths.h"

namespace engine {

// The services the runtime hands out; a file that calls one includes its header.
class Assets;
class CaptureLogSink;
class KeyValueStore;
class PlatformServices;
class Scheduler;

struct RuntimeOptions {
    // Folder holding assets/ (settings assets, level data, fonts, sounds).
    std::filesystem::path contentDir;
    // Persistent data folder; empty: the user's data folder (see ApplicationPaths).
    std::filesystem::path persistentDataDir;
    // The application's data folder; empty: the content folder.
    std::filesystem::path dataDir;
    // Keep the key/value store in memory only (tests).
    bool inMemoryStore = false;
    bool consoleLog = false;
    std::string logFile;
    // Keep every log line in CaptureLog() (tests).
    bool captureLog = false;
};

// One process of the game: the game clock, scheduler, scenes, key/value store, assets, log and
// platform services. A test makes a fresh Runtime; a second one over the same data folder is a restart.
// The services are held through pointers so that this header stays light: include
// engine/store/KeyValueStore.h to use Store(), engine/assets/Assets.h for GetAssets() and so on.
class Runtime {
public:
    static constexpr const char* kStoreFileName = "progress.sqlite";

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and still alive. Only for the game's own static operations.
    static Runtime* Current();

    Log& GetLog() { return log_; }
    // Lines logged so far; empty unless captureLog was set.
    CaptureLogSink& CaptureLog() { return *capture_; }
    GameClock& Clock() { return clock_; }
    const GameClock& Clock() const { return clock_; }
    Scheduler& GetScheduler() { return *scheduler_; }
    Lifecycle& GetLifecycle() { return lifecycle_; }
    SceneManager& Scenes() { return *scenes_; }
    Scene& ActiveScene() { return scenes_->ActiveScene(); }
    KeyValueStore& Store() { return *store_; }
    Assets& GetAssets() { return *assets_; }
    PlatformServices& Platform() { return *platform_; }
    ApplicationPaths& Paths() { return paths_; }
    TypeRegistry& Types() { return types_; }
    ObjectTable& Objects() { return objects_; }

    // State kept for the life of the process, one object per type (made on first use, freed in
    // reverse order when the runtime goes). T is built from Runtime& when it can be, else by default.
    template <class T>
    T& Process() {
        auto key = std::type_index(typeid(T));
        auto it = process_.find(key);
        if (it != process_.end()) return *static_cast<T*>(it->second.get());
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Runtime&>)
            made = std::make_shared<T>(*this);
        else
            made = std::make_shared<T>();
        T& ref = *made;
        process_.emplace(key, made);
        processOrder_.push_back(made);
        return ref;
    }

    void AddAttachment(std::shared_ptr<RuntimeAttachment> attachment);
    const std::vector<std::shared_ptr<RuntimeAttachment>>& Attachments() const { return attachments_; }

    // One frame of the game, `realDelta` seconds after the previous one.
    void Frame(float realDelta);

    // Destroys at the end of the frame; the object reads as alive until then.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);

    // Searches the active scene, then the objects kept across loads.
    SceneObject* Find(std::string_view nameOrPath);
    SceneObject* FindWithTag(std::string_view tag);
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) {
        if (T* t = scenes_->ActiveScene().FindObjectOfType<T>(includeInactive)) return t;
        return scenes_->PersistentScene().FindObjectOfType<T>(includeInactive);
    }

    bool QuitRequested() const;

private:
    RuntimeOptions options_;
    Log log_;
    std::shared_ptr<CaptureLogSink> capture_;
    ApplicationPaths paths_;
    std::unique_ptr<PlatformServices> platform_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Assets> assets_;
    ObjectTable objects_;
    TypeRegistry types_;
    GameClock clock_;
    std::unique_ptr<Scheduler> scheduler_;
    Lifecycle lifecycle_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::shared_ptr<RuntimeAttachment>> attachments_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> process_;
    std::vector<std::shared_ptr<void>> processOrder_;
};

}  // namespace engine

/*
 * Keeps the registered scene builders and switches scenes at the end of a frame. LoadScene and
 * LoadSceneAsync only record a request; ProcessLoads, called from Runtime::Frame after the
 * destruction flush, carries it out. A direct load empties the old scene and then builds the new
 * one live, while a background load builds a staged, non-live scene first and swaps it in on a
 * later frame. The persistent scene is left alone by both and emptied in UnloadAll.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // which is undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime),
      active_(std::make_unique<Scene>(runtime, "", true)),
      persistent_(std::make_unique<Scene>(runtime, "DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    // Made before name is moved from. Registering "Menu" and then "MENU" leaves one entry under
    // "menu", with the second name and builder.
    std::string key = Lower(name);
    builders_[key] = {std::move(name), std::move(builder)};
}

std::optional<std::string> SceneManager::CanonicalName(std::string_view name) const {
    auto it = builders_.find(Lower(name));
    if (it == builders_.end()) return std::nullopt;
    return it->second.first;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
    std::vector<std::string> out;
    for (auto& [key, entry] : builders_) out.push_back(entry.first);
    return out;
}

void SceneManager::KeepAcrossLoads(SceneObject& root) {
    if (root.GetTransform().Parent()) {
        runtime_.GetLog().Warning("KeepAcrossLoads only works for root objects: '" + root.Name() + "'");
        return;
    }
    if (&root.GetScene() == persistent_.get()) return;
    std::vector<SceneObject*> subtree{&root};
    // The list grows while it is walked, so this uses an index; iterators would be invalidated by
    // push_back. The whole subtree is needed because MoveObjectTo leaves children behind.
    for (size_t i = 0; i < subtree.size(); ++i)
        for (int c = 0; c < subtree[i]->GetTransform().ChildCount(); ++c)
            subtree.push_back(&subtree[i]->GetTransform().GetChild(c)->GetObject());
    Scene& from = root.GetScene();
    from.RemoveRoot(&root);
    for (SceneObject* o : subtree) from.MoveObjectTo(o, *persistent_);
    persistent_->AddRoot(&root);
}

bool SceneManager::ResolveOrLog(std::string_view name, std::string& canonical) const {
    auto found = CanonicalName(name);
    if (!found) {
        runtime_.GetLog().Error("Scene '" + std::string(name) +
                                "' couldn't be loaded because no scene of that name is registered");
        return false;
    }
    canonical = *found;
    return true;
}

void SceneManager::LoadScene(std::string_view name) {
    std::string canonical;
    if (!ResolveOrLog(name, canonical)) return;
    // A second call in the same frame overwrites the first, so the last request wins.
    pendingLoad_ = canonical;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    std::string canonical;
    if (!ResolveOrLog(name, canonical)) return nullptr;
    if (pendingAsync_) {
        // Dropping the staged scene as well makes ProcessLoads build the newly requested one
        // instead of activating the old one.
        pendingAsync_->superseded_ = true;
        staged_.reset();
    }
    pendingAsync_ = std::make_shared<AsyncOperation>(canonical);
    return pendingAsync_;
}

void SceneManager::Populate(Scene& scene) {
    auto it = builders_.find(Lower(scene.Name()));
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    lifecycle.BeginBuild();
    if (it != builders_.end() && it->second.second) it->second.second(scene);
    lifecycle.EndBuild();
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> next) {
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    for (auto& a : runtime_.Attachments()) a->SceneUnloading(runtime_, *active_);
    lifecycle.DestroyAllNow(*active_);
    active_ = std::move(next);
    if (!active_->live_) {
        active_->live_ = true;
        lifecycle.SceneWentLive(*active_);
    }
    // Iterates over a copy, so a listener may add another one; the newcomer first hears of the
    // next switch.
    for (auto& listener : std::vector(loadedListeners_)) listener(*active_);
}

void SceneManager::ProcessLoads() {
    if (pendingLoad_) {
        // A direct load replaces whatever was loading in the background.
        std::string name = std::move(*pendingLoad_);
        // Cleared before any builder or callback runs, so a LoadScene made during this load stays
        // recorded for the next ProcessLoads.
        pendingLoad_.reset();
        if (pendingAsync_) {
            pendingAsync_->superseded_ = true;
            pendingAsync_.reset();
            staged_.reset();
        }
        // Old scene out first, then the new one is built live, so its Awake sees a clean world.
        for (auto& a : runtime_.Attachments()) a->SceneUnloading(runtime_, *active_);
        runtime_.GetLifecycle().DestroyAllNow(*active_);
        active_ = std::make_unique<Scene>(runtime_, name, true);
        Populate(*active_);
        for (auto& listener : std::vector(loadedListeners_)) listener(*active_);
        return;
    }
    if (!pendingAsync_) return;
    if (!staged_) {
        staged_ = std::make_unique<Scene>(runtime_, pendingAsync_->sceneName_, false);
        Populate(*staged_);
        pendingAsync_->progress_ = 0.9f;
        framesStaged_ = 0;
        return;
    }
    // Switch no earlier than the end of the frame after next, so one whole frame, rendered,
    // shows the load at 0.9 before the scene changes.
    if (++framesStaged_ < 2 || !pendingAsync_->allowSceneActivation_) return;
    // Detached before SwitchTo, so a listener that calls LoadSceneAsync starts a new operation
    // instead of superseding this one. Listeners run before done_ is set.
    auto op = std::move(pendingAsync_);
    pendingAsync_.reset();
    SwitchTo(std::move(staged_));
    op->progress_ = 1.0f;
    op->done_ = true;
}

void SceneManager::UnloadAll() {
    if (pendingAsync_) pendingAsync_->superseded_ = true;
    pendingAsync_.reset();
    pendingLoad_.reset();
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    if (staged_) lifecycle.DestroyAllNow(*staged_);
    staged_.reset();
    for (auto& a : runtime_.Attachments()) a->SceneUnloading(runtime_, *active_);
    lifecycle.DestroyAllNow(*active_);
    // Persistent objects go last, so they still exist while the active scene is torn down.
    lifecycle.DestroyAllNow(*persistent_);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class Runtime;
class Scene;
class SceneObject;

// Drives the behaviour lifecycle: awakening, enabling and disabling, first frames, the per-frame
// update lists (ordered by execution order, then creation) and the end-of-frame destruction flush.
// Every dispatch walks a snapshot and skips what died or was disabled meanwhile.
class Lifecycle {
public:
    explicit Lifecycle(Runtime& runtime) : runtime_(runtime) {}

    // While a scene or template is being built, lifecycle calls wait until the build ends, so that
    // a builder can configure components before their Awake.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    void ComponentAdded(Component& component);
    void ActiveChanged(SceneObject& object);
    void EnabledChanged(Behaviour& behaviour);
    // Brings every object of a scene that just went live to life, in tree order.
    void SceneWentLive(Scene& scene);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys every object of the scene now: OnDisable, then OnDestroy, then free.
    void DestroyAllNow(Scene& scene);

    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void OnGUI();
    // Frees what was destroyed this frame (repeats while OnDestroy destroys more).
    void Flush();

    size_t UpdateListSize() const { return update_.size(); }

private:
    void Refresh(SceneObject& object);
    void Refresh(Behaviour& behaviour);
    void ListBehaviour(Behaviour& behaviour);
    void MarkDestroyed(SceneObject& object);
    void FreeObjects(const std::vector<Ref<SceneObject>>& objects);
    void FreeComponents(const std::vector<Ref<Component>>& components);
    void Unlist(const std::vector<const Behaviour*>& freed);
    template <class Fn>
    void Dispatch(std::vector<Behaviour*>& list, Fn fn);

    Runtime& runtime_;
    int buildDepth_ = 0;
    uint64_t nextSequence_ = 1;
    std::vector<Ref<SceneObject>> built_;
    std::vector<Behaviour*> fixedUpdate_, update_, lateUpdate_, onGUI_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<SceneObject>> destroyedObjects_;
    std::vector<Ref<Component>> destroyedComponents_;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace testing_support {

// Writes "Awake A", "Start A", ... into a shared journal, so the order of hooks can be compared.
// Optional hooks let a test act inside a callback.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDisable, onDestroy;
    int updates = 0, fixedUpdates = 0, lateUpdates = 0;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", {}); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void(Recorder&)>& fn) {
        if (journal) journal->push_back(std::string(hook) + " " + label);
        if (fn) fn(*this);
    }
};

// Adds a recorder configured before its Awake (as a scene builder would).
inline Recorder* AddRecorder(engine::SceneObject& o, std::vector<std::string>& journal, std::string label) {
    auto& lifecycle = o.GetRuntime().GetLifecycle();
    lifecycle.BeginBuild();
    auto* r = o.AddComponent<Recorder>();
    r->journal = &journal;
    r->label = std::move(label);
    lifecycle.EndBuild();
    return r;
}

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class BehaviourType;
class GameClock;
class KeyValueStore;
class Log;
class Scene;

// A component with an enabled flag and the lifecycle hooks, called by the runtime in this order:
//   Awake       once, when the object is first active (even if the behaviour is disabled);
//               other components of a scene or template being built exist already
//   OnEnable    each time it becomes enabled and active
//   Start       once, before its first FixedUpdate or Update
//   FixedUpdate each fixed step;  Update, LateUpdate each frame;  OnGUI when developer panels draw
//   OnDisable   each time it stops being enabled and active (also when destroyed)
//   OnDestroy   at the end of the frame it was destroyed in, if it was ever awake
// Only types that override FixedUpdate/Update/LateUpdate/OnGUI are put in those update lists.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, on an object that is active in a live scene, and not destroyed.
    bool IsActiveAndEnabled() const { return active_; }
    const BehaviourType* Type() const { return type_; }
    // Creation order, the tie-breaker among behaviours of one execution order.
    uint64_t Sequence() const { return sequence_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Delayed calls on game time (or unscaled time), owned by this behaviour.
    void Invoke(std::string key, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string key, std::function<void()> fn, float delay, float rate);
    void InvokeRealtime(std::string key, std::function<void()> fn, float delay);
    void CancelInvoke(std::string_view key);
    void CancelInvoke();
    bool IsInvoking(std::string_view key) const;
    bool IsInvoking() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Shortcuts into the runtime.
    GameClock& Clock() const;
    Log& GetLog() const;
    KeyValueStore& Store() const;
    Scene& GetScene() const;

private:
    friend class Lifecycle;
    friend class TypeRegistry;
    friend class SceneObject;
    const BehaviourType* type_ = nullptr;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool active_ = false;   // OnEnable has run and OnDisable not since
    bool listed_ = false;   // in the runtime's update lists
    bool pendingStart_ = false;
};

}  // namespace engine

/*
 * Passes a behaviour's requests on to its runtime: enabling goes to the Lifecycle, delayed calls
 * and routines to the Scheduler. Most scheduler calls hand over *this as the owner, so keys are
 * looked up per behaviour.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not reach the Lifecycle, which is told of changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetRuntime().GetLifecycle().EnabledChanged(*this);
}

// The rate of -1 stands for a single call; InvokeRepeating passes a real rate instead. The last
// argument selects unscaled time.
void Behaviour::Invoke(std::string key, std::function<void()> fn, float delay) {
    GetRuntime().GetScheduler().Invoke(*this, std::move(key), std::move(fn), delay, -1.0f, false);
}

void Behaviour::InvokeRepeating(std::string key, std::function<void()> fn, float delay, float rate) {
    GetRuntime().GetScheduler().Invoke(*this, std::move(key), std::move(fn), delay, rate, false);
}

void Behaviour::InvokeRealtime(std::string key, std::function<void()> fn, float delay) {
    GetRuntime().GetScheduler().Invoke(*this, std::move(key), std::move(fn), delay, -1.0f, true);
}

void Behaviour::CancelInvoke(std::string_view key) {
    // To the scheduler an empty key means all calls of this behaviour, as the overload below uses
    // it, so an empty key is ignored here rather than cancelling everything.
    if (!key.empty()) GetRuntime().GetScheduler().CancelInvoke(*this, key);
}

void Behaviour::CancelInvoke() { GetRuntime().GetScheduler().CancelInvoke(*this, {}); }

bool Behaviour::IsInvoking(std::string_view key) const {
    return !key.empty() && GetRuntime().GetScheduler().IsInvoking(*this, key);
}

bool Behaviour::IsInvoking() const { return GetRuntime().GetScheduler().IsInvoking(*this, {}); }

// Only the object's state is checked, not Enabled, so a disabled behaviour on an active object can
// still start routines. A refusal returns an empty handle.
RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Like a deactivated object, a dying or inactive one starts nothing.
    if (IsDestroyed() || !GetObject().ActiveInHierarchy()) {
        GetLog().Warning("Routine not started: '" + Name() + "' is inactive or destroyed");
        return {};
    }
    return GetRuntime().GetScheduler().StartRoutine(GetRuntime(), *this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { GetRuntime().GetScheduler().StopRoutine(handle); }

void Behaviour::StopAllRoutines() { GetRuntime().GetScheduler().StopAllRoutines(*this); }

GameClock& Behaviour::Clock() const { return GetRuntime().Clock(); }
Log& Behaviour::GetLog() const { return GetRuntime().GetLog(); }
KeyValueStore& Behaviour::Store() const { return GetRuntime().Store(); }
Scene& Behaviour::GetScene() const { return GetObject().GetScene(); }

}  // namespace engine

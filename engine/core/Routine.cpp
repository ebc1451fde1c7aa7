/*
 * Manages the coroutine frame's lifetime and turns a co_await into a wait the scheduler can poll.
 * The wait is left in the promise, and its deadline or condition is filled in only if
 * promise.runtime was set before the routine ran.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        // Leaves other empty, so that the frame has one owner and is destroyed once.
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game carries on.
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (runtime) runtime->GetLog().Error("Routine stopped by an exception: " + what);
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    auto& promise = h.promise();
    RoutineWait w;
    w.kind = kind;
    if (promise.runtime) {
        const GameClock& clock = promise.runtime->Clock();
        w.afterFrame = clock.FrameCount();
        // Seconds(0.5f) awaited at game time 12.0 gives 12.5.
        if (kind == RoutineWait::Kind::GameTime) w.until = clock.TimeAsDouble() + amount;
        if (kind == RoutineWait::Kind::RealTime) w.until = clock.UnscaledTimeAsDouble() + amount;
        if (kind == RoutineWait::Kind::Condition) {
            if (routineId != 0) {
                Runtime* rt = promise.runtime;
                // Captures the id rather than a coroutine handle, so the check does not touch the
                // awaited frame, which may be gone.
                RoutineHandle awaited{routineId};
                w.condition = [rt, awaited] { return !rt->GetScheduler().IsRunning(awaited); };
            } else {
                w.condition = condition;
            }
        }
    }
    promise.wait = std::move(w);
}

}  // namespace detail
}  // namespace engine

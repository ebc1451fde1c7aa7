#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Runtime;

// What a suspended routine waits for. The scheduler polls it once per frame, after Update.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    double until = 0.0;         // GameTime / RealTime: resume once the clock reaches this
    int64_t afterFrame = 0;     // NextFrame: resume in a later frame than this one
    std::function<bool()> condition;
};

// A C++20 coroutine run by the runtime on behalf of a behaviour:
//   Routine Blink() { while (true) { co_await Seconds(0.5f); ... } }
//   StartRoutine(Blink());
// It runs at once up to its first co_await, then resumes on the main thread only. It is destroyed
// (without resuming) when its behaviour is destroyed or its object deactivated.
class Routine {
public:
    struct promise_type {
        Runtime* runtime = nullptr;
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine; awaiting it waits until that routine has finished.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait::Kind kind;
    double amount = 0.0;
    std::function<bool()> condition;
    uint64_t routineId = 0;  // Condition: wait for this routine to finish

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time (stretched by the time scale; frozen at scale 0).
inline detail::WaitAwaiter Seconds(float seconds) { return {RoutineWait::Kind::GameTime, seconds, {}}; }
// Waits `seconds` of unscaled time.
inline detail::WaitAwaiter SecondsRealtime(float seconds) { return {RoutineWait::Kind::RealTime, seconds, {}}; }
// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Kind::NextFrame, 0.0, {}}; }
// Resumes in the first frame (from the next one on) in which `condition` holds.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {RoutineWait::Kind::Condition, 0.0, std::move(condition)};
}
// Resumes once the routine `h` has finished (or was stopped).
inline detail::WaitAwaiter Finished(RoutineHandle h) { return {RoutineWait::Kind::Condition, 0.0, {}, h.id}; }
inline detail::WaitAwaiter operator co_await(RoutineHandle h) { return Finished(h); }
// Resumes once `pred` is false.
inline detail::WaitAwaiter While(std::function<bool()> pred) {
    return Until([p = std::move(pred)] { return !p(); });
}

}  // namespace engine

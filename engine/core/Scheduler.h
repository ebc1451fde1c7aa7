#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class GameClock;
class Log;

// Delayed and repeating calls and routines, each owned by a behaviour and dropped with it.
// Everything runs on the main thread, once per frame after Update (see Runtime::Frame).
class Scheduler {
public:
    Scheduler(GameClock& clock, Log& log) : clock_(clock), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // rate < 0: once. A call added while the scheduler ticks waits for the next tick.
    void Invoke(Behaviour& owner, std::string key, std::function<void()> fn, float delay, float rate,
                bool unscaled);
    // Empty key: every call of the owner.
    void CancelInvoke(const Behaviour& owner, std::string_view key);
    bool IsInvoking(const Behaviour& owner, std::string_view key) const;

    RoutineHandle StartRoutine(Runtime& runtime, Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    // The owner is going away: cancel its calls and routines.
    void DropOwner(const Behaviour& owner);
    // Many owners at once (a scene or a big tree going): one pass over the calls and routines.
    void DropOwners(const std::vector<const Behaviour*>& owners);

    void Tick();
    // Frees the frames of finished and stopped routines; safe at any point outside a resume.
    void Collect();

    size_t PendingCalls() const;
    size_t RunningRoutines() const;

private:
    struct Call {
        Ref<Behaviour> owner;
        const Behaviour* ownerPtr = nullptr;
        std::string key;
        std::function<void()> fn;
        double due = 0.0;
        double rate = -1.0;
        bool unscaled = false;
        uint64_t tickAdded = 0;
        bool cancelled = false;
    };
    struct RoutineEntry {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerPtr = nullptr;
        Routine::Handle handle;
        bool finished = false;
        bool running = false;
    };

    bool IsReady(const RoutineEntry& e) const;
    void Resume(size_t index);

    GameClock& clock_;
    Log& log_;
    std::vector<Call> calls_;
    std::vector<RoutineEntry> routines_;
    uint64_t tick_ = 0;
    bool ticking_ = false;
    uint64_t nextRoutineId_ = 1;
};

}  // namespace engine

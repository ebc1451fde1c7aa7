#include "engine/core/Scheduler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameClock.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
constexpr float kMinimumRepeatRate = 0.001f;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::Invoke(Behaviour& owner, std::string key, std::function<void()> fn, float delay, float rate,
                       bool unscaled) {
    if (!fn) return;
    if (rate >= 0.0f && rate < kMinimumRepeatRate) {
        log_.Warning("InvokeRepeating '" + key + "': repeat rate must be above zero; using " +
                     std::to_string(kMinimumRepeatRate) + " s");
        rate = kMinimumRepeatRate;
    }
    double now = unscaled ? clock_.UnscaledTimeAsDouble() : clock_.TimeAsDouble();
    Call c;
    c.owner = Ref<Behaviour>(&owner);
    c.ownerPtr = &owner;
    c.key = std::move(key);
    c.fn = std::move(fn);
    c.due = now + std::max(0.0f, delay);
    c.rate = rate;
    c.unscaled = unscaled;
    c.tickAdded = tick_;  // Tick() skips calls added in the tick it is running
    calls_.push_back(std::move(c));
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::string_view key) {
    for (auto& c : calls_)
        if (c.ownerPtr == &owner && (key.empty() || c.key == key)) c.cancelled = true;
    if (!ticking_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::string_view key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.ownerPtr == &owner && (key.empty() || c.key == key);
    });
}

RoutineHandle Scheduler::StartRoutine(Runtime& runtime, Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    RoutineEntry e;
    e.id = nextRoutineId_++;
    e.owner = Ref<Behaviour>(&owner);
    e.ownerPtr = &owner;
    e.handle = routine.Release();
    e.handle.promise().runtime = &runtime;
    routines_.push_back(std::move(e));
    RoutineHandle h{routines_.back().id};
    // Runs at once up to its first co_await.
    Resume(routines_.size() - 1);
    return h;
}

void Scheduler::Resume(size_t index) {
    routines_[index].running = true;
    Routine::Handle h = routines_[index].handle;
    uint64_t id = routines_[index].id;
    h.resume();
    // The vector may have grown while the routine ran; find the entry again.
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const RoutineEntry& r) { return r.id == id; });
    if (it == routines_.end()) return;
    it->running = false;
    if (h.done()) it->finished = true;
}

void Scheduler::StopRoutine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r.id == handle.id) r.finished = true;
}

void Scheduler::StopAllRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r.ownerPtr == &owner) r.finished = true;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& r) { return r.id == handle.id && !r.finished; });
}

void Scheduler::DropOwner(const Behaviour& owner) {
    CancelInvoke(owner, {});
    StopAllRoutines(owner);
    Collect();
}

void Scheduler::DropOwners(const std::vector<const Behaviour*>& owners) {
    if (owners.empty()) return;
    if (owners.size() == 1) {
        DropOwner(*owners[0]);
        return;
    }
    std::unordered_set<const Behaviour*> gone(owners.begin(), owners.end());
    for (auto& c : calls_)
        if (gone.count(c.ownerPtr)) c.cancelled = true;
    if (!ticking_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    for (auto& r : routines_)
        if (gone.count(r.ownerPtr)) r.finished = true;
    Collect();
}

bool Scheduler::IsReady(const RoutineEntry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    // Never resumed in the frame it suspended in.
    if (clock_.FrameCount() <= w.afterFrame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameTime:
            return clock_.TimeAsDouble() + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::RealTime:
            return clock_.UnscaledTimeAsDouble() + kTimeEpsilon >= w.until;
        case RoutineWait::Kind::Condition:
            return !w.condition || w.condition();
    }
    return true;
}

void Scheduler::Tick() {
    ++tick_;
    ticking_ = true;

    const size_t callCount = calls_.size();
    for (size_t i = 0; i < callCount && i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.cancelled || c.tickAdded >= tick_) continue;
        Behaviour* owner = c.owner.Get();
        if (!owner || owner->IsDestroyed()) {
            c.cancelled = true;
            continue;
        }
        double now = c.unscaled ? clock_.UnscaledTimeAsDouble() : clock_.TimeAsDouble();
        if (now + kTimeEpsilon < c.due) continue;
        std::function<void()> fn;
        if (c.rate < 0.0) {
            c.cancelled = true;
            fn = std::move(c.fn);
        } else {
            c.due += c.rate;
            if (c.due + kTimeEpsilon < now) c.due = now + c.rate;  // don't replay a long stall
            fn = c.fn;
        }
        fn();  // may add or cancel calls: `c` is not used after this
    }

    const size_t routineCount = routines_.size();
    for (size_t i = 0; i < routineCount && i < routines_.size(); ++i) {
        RoutineEntry& e = routines_[i];
        if (e.finished || e.running) continue;
        Behaviour* owner = e.owner.Get();
        if (!owner || owner->IsDestroyed()) {
            e.finished = true;
            continue;
        }
        if (IsReady(e)) Resume(i);
    }

    ticking_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    Collect();
}

void Scheduler::Collect() {
    std::erase_if(routines_, [](RoutineEntry& r) {
        if (!r.finished || r.running) return false;
        if (r.handle) r.handle.destroy();
        return true;
    });
}

size_t Scheduler::PendingCalls() const {
    return std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled; });
}

size_t Scheduler::RunningRoutines() const {
    return std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.finished; });
}

}  // namespace engine

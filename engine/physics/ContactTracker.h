#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Engine-internal: turns the touching pairs of each step into Enter/Stay/Exit callbacks.
// Observe() every touching pair after the step, then Dispatch() diffs them against the last step.
// A pair enters once, stays every step it keeps touching and exits once: when it stops touching,
// or when Drop() is called as one of its colliders is disabled, deactivated or destroyed.
class ContactTracker {
  public:
    // `normal` points from b toward a; `impulse` is what the solver pushed a with.
    void Observe(Collider& a, Collider& b, bool trigger, const Vector3& point, const Vector3& normal,
                 float separation, const Vector3& impulse);
    void Dispatch();
    void Drop(Collider& collider, bool notify);
    // Forgets every pair without callbacks.
    void Clear();

  private:
    struct Key {
        uint64_t a, b;
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Point {
        Vector3 point, normal;
        float separation;
    };
    struct Touch {
        Ref<Collider> a, b;
        bool trigger = false;
        std::vector<Point> points;
        Vector3 impulse;
        Vector3 velocityA, velocityB;
    };
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        bool entered = false;
    };
    enum class Phase { Enter, Stay, Exit };

    static void Deliver(Collider& self, Collider& other, bool selfIsA, bool trigger, Phase phase,
                        const Touch* touch);
    static void DeliverExit(const Pair& pair);

    std::map<Key, Touch> now_;
    std::map<Key, Pair> pairs_;
};

}  // namespace engine

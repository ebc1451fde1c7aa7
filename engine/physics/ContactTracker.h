#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Engine-internal: turns the touching pairs of each step into Enter/Stay/Exit callbacks.
// Observe() every touching pair after the step, then Dispatch() diffs them against the last step.
// A pair enters once, stays every step it keeps touching and exits once: when it stops touching,
// or when Drop() is called as one of its colliders is disabled, deactivated or destroyed.
// A step with nobody listening costs a sort and a merge of the pairs; nothing is allocated once
// the buffers have grown to the scene's size.
class ContactTracker {
  public:
    // `normal` points from b toward a; `impulse` is what the solver pushed a with. Both colliders
    // must stay alive until the Dispatch() that follows (no callbacks run in between).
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
        bool operator==(const Key& o) const { return a == o.a && b == o.b; }
    };
    // One contact point (or a trigger overlap) of a pair in this step, seen from a.
    struct Observation {
        Key key;
        Collider* a;
        Collider* b;
        bool trigger;
        Vector3 point, normal;
        float separation;
        Vector3 impulse;
    };
    // A pair touching in this step: its observations are seen[first, first + count).
    struct Touch {
        Key key;
        Ref<Collider> a, b;
        bool trigger = false;
        size_t first = 0, count = 0;
        Vector3 impulse;
        Vector3 velocityA, velocityB;
    };
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        bool trigger = false;
        bool entered = false;
    };
    enum class Phase { Enter, Stay, Exit };

    // The pair under `key` in pairs_, or nullptr; valid until the next callback.
    Pair* FindPair(const Key& key);
    static void Deliver(Collider& self, Collider& other, bool selfIsA, bool trigger, Phase phase,
                        const Touch* touch, const std::vector<Observation>* seen);
    static void DeliverExit(const Pair& pair);

    std::vector<Observation> observed_;
    // Sorted by key.
    std::vector<Pair> pairs_;
    // Buffers kept between steps for their capacity.
    std::vector<Observation> seenSpare_;
    std::vector<Touch> touchesSpare_;
    std::vector<Pair> pairsSpare_;
    bool dispatching_ = false;
};

}  // namespace engine

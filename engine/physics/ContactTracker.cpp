/*
 * Turns the contacts reported during a physics step into enter, stay and exit callbacks on the
 * receivers of both colliders. Observe() queues raw contacts in observed_; Dispatch() sorts them,
 * folds them into one touch per pair and merges those with the sorted pairs_ left by the previous
 * step. The new pairs_ is in place before the first callback runs, because callbacks may drop
 * pairs in the middle of the delivery. Exits go out first, then enters and stays.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsReceiver.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vector3 PreStepVelocityOf(const Collider& c) {
    const Rigidbody* body = c.AttachedRigidbody();
    return body ? body->PreStepVelocity() : Vector3::Zero();
}

}  // namespace

void ContactTracker::Observe(Collider& a, Collider& b, bool trigger, const Vector3& point,
                             const Vector3& normal, float separation, const Vector3& impulse) {
    // The lower id goes first, so (7, 3) and (3, 7) share the key (3, 7). Swapping the sides
    // reverses the viewpoint, hence the negated normal and impulse.
    bool flip = b.Id() < a.Id();
    Collider& first = flip ? b : a;
    Collider& second = flip ? a : b;
    observed_.push_back({Key{first.Id(), second.Id()}, &first, &second, trigger, point,
                         flip ? -normal : normal, separation, flip ? -impulse : impulse});
}

ContactTracker::Pair* ContactTracker::FindPair(const Key& key) {
    // Needs pairs_ sorted by key, which both the merge in Dispatch() and the erasing in Drop()
    // preserve. lower_bound may land on the next larger key, so equality is checked too.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Dispatch() {
    std::vector<Observation> seen = std::move(seenSpare_);
    seen.clear();
    seen.swap(observed_);
    std::stable_sort(seen.begin(), seen.end(),
                     [](const Observation& x, const Observation& y) { return x.key < y.key; });

    // One touch per pair; a pair is a trigger pair if any of its observations is.
    std::vector<Touch> touches = std::move(touchesSpare_);
    touches.clear();
    for (size_t i = 0; i < seen.size();) {
        Touch t;
        t.key = seen[i].key;
        t.a = seen[i].a;
        t.b = seen[i].b;
        t.first = i;
        size_t j = i;
        // With sorted keys (1,2), (1,2), (1,5) the first touch gets first 0 and count 2, the
        // second first 2 and count 1.
        for (; j < seen.size() && seen[j].key == t.key; ++j) {
            t.trigger = t.trigger || seen[j].trigger;
            t.impulse += seen[j].impulse;
        }
        t.count = t.trigger ? 0 : j - i;
        if (t.trigger) t.impulse = Vector3::Zero();
        // Read before any callback runs: later a callback could have destroyed these colliders,
        // and the raw pointers in seen would no longer be usable.
        t.velocityA = PreStepVelocityOf(*seen[i].a);
        t.velocityB = PreStepVelocityOf(*seen[i].b);
        touches.push_back(t);
        i = j;
    }

    // Both lists are sorted: one merge tells the pairs that stay, enter and exit.
    std::vector<Pair> exits;
    std::vector<Pair> next = std::move(pairsSpare_);
    next.clear();
    size_t p = 0, k = 0;
    while (p < pairs_.size() || k < touches.size()) {
        // Old keys (1,2), (1,5) against new (1,5), (2,3): (1,2) exits, (1,5) stays and (2,3)
        // enters.
        bool oldOnly = k == touches.size() || (p < pairs_.size() && pairs_[p].key < touches[k].key);
        bool newOnly = !oldOnly && (p == pairs_.size() || touches[k].key < pairs_[p].key);
        if (oldOnly) {
            exits.push_back(pairs_[p++]);
        } else if (newOnly) {
            next.push_back({touches[k].key, touches[k].a, touches[k].b, touches[k].trigger, false});
            ++k;
        } else {
            // A pair that switches between trigger and collision exits as the old kind and enters
            // as the new one, since each kind has its own callbacks.
            if (pairs_[p].trigger != touches[k].trigger) {
                exits.push_back(pairs_[p]);
                next.push_back({touches[k].key, touches[k].a, touches[k].b, touches[k].trigger, false});
            } else {
                next.push_back(pairs_[p]);
            }
            ++p;
            ++k;
        }
    }
    pairs_.swap(next);
    next.clear();
    pairsSpare_ = std::move(next);

    dispatching_ = true;
    for (const Pair& pair : exits) DeliverExit(pair);
    for (const Touch& touch : touches) {
        Pair* pair = FindPair(touch.key);
        if (!pair) continue;  // dropped by an earlier callback, which sent its Exit
        Phase phase = pair->entered ? Phase::Stay : Phase::Enter;
        // Set before delivering, so a Drop() made inside the Enter callback finds the pair entered
        // and can send its Exit.
        pair->entered = true;
        Collider* a = touch.a.Get();
        Collider* b = touch.b.Get();
        if (!a || !b) continue;
        Deliver(*a, *b, true, touch.trigger, phase, &touch, &seen);
        // The first side's callbacks may have dropped the pair; the second side must then hear no
        // Enter or Stay for it.
        if (!FindPair(touch.key)) continue;
        if ((a = touch.a.Get()) && (b = touch.b.Get())) Deliver(*b, *a, false, touch.trigger, phase, &touch, &seen);
    }
    dispatching_ = false;

    seen.clear();
    seenSpare_ = std::move(seen);
    touches.clear();
    touchesSpare_ = std::move(touches);
}

void ContactTracker::Drop(Collider& collider, bool notify) {
    uint64_t id = collider.Id();
    std::vector<Pair> dropped;
    // Pairs leave pairs_ before any callback, so a nested Drop() of the same collider does not
    // find them again and cannot repeat the Exit.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.key.a != id && p.key.b != id) return false;
        dropped.push_back(p);
        return true;
    });
    // Pairs seen in a step that has not dispatched yet go too, or they would enter afresh. (While
    // dispatching, the step's touches are checked against the pairs instead.)
    if (!dispatching_)
        std::erase_if(observed_, [id](const Observation& o) { return o.key.a == id || o.key.b == id; });
    if (notify)
        for (const Pair& pair : dropped) DeliverExit(pair);
}

void ContactTracker::Clear() {
    observed_.clear();
    pairs_.clear();
}

void ContactTracker::DeliverExit(const Pair& pair) {
    // A pair dropped before its Enter was delivered ends silently.
    if (!pair.entered) return;
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    Deliver(*a, *b, true, pair.trigger, Phase::Exit, nullptr, nullptr);
    if ((a = pair.a.Get()) && (b = pair.b.Get()))
        Deliver(*b, *a, false, pair.trigger, Phase::Exit, nullptr, nullptr);
}

void ContactTracker::Deliver(Collider& self, Collider& other, bool selfIsA, bool trigger, Phase phase,
                             const Touch* touch, const std::vector<Observation>* seen) {
    const std::vector<Ref<Component>>& cached = self.Receivers();
    if (cached.empty()) return;
    // A copy: a callback may add or remove components, which rebuilds the cached list.
    std::vector<Ref<Component>> receivers = cached;
    // Held as a Ref because one receiver may destroy the other collider; the remaining receivers
    // are then skipped.
    Ref<Collider> otherRef(&other);
    auto each = [&](auto&& call) {
        for (auto& ref : receivers) {
            Component* c = ref.Get();
            Collider* o = otherRef.Get();
            if (!c || c->IsDestroyed() || !o) continue;
            call(*dynamic_cast<PhysicsReceiver*>(c), *o);
        }
    };
    if (trigger) {
        each([phase](PhysicsReceiver& r, Collider& o) {
            if (phase == Phase::Enter)
                r.OnTriggerEnter(o);
            else if (phase == Phase::Stay)
                r.OnTriggerStay(o);
            else
                r.OnTriggerExit(o);
        });
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.object = &other.GetObject();
    collision.otherIsWheel = other.IsWheel();
    if (touch && seen) {
        // Touch data is stored as a sees it, so b gets normals and impulse negated. Relative
        // velocity is the other side's minus one's own: with a at 2 and b at -1 along x, a reads
        // -3 and b reads 3.
        float sign = selfIsA ? 1.0f : -1.0f;
        collision.relativeVelocity =
            selfIsA ? touch->velocityB - touch->velocityA : touch->velocityA - touch->velocityB;
        collision.impulse = touch->impulse * sign;
        collision.contacts.reserve(touch->count);
        for (size_t i = touch->first; i < touch->first + touch->count; ++i) {
            const Observation& o = (*seen)[i];
            collision.contacts.push_back({o.point, o.normal * sign, o.separation, &self, &other});
        }
    }
    each([phase, &collision](PhysicsReceiver& r, Collider&) {
        if (phase == Phase::Enter)
            r.OnCollisionEnter(collision);
        else if (phase == Phase::Stay)
            r.OnCollisionStay(collision);
        else
            r.OnCollisionExit(collision);
    });
}

}  // namespace engine

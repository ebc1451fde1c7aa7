#include "engine/physics/ContactTracker.h"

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

// The components that hear a collider's contacts: its object's, then its body's object's.
std::vector<Ref<Component>> ReceiversOf(Collider& c) {
    std::vector<Ref<Component>> out;
    auto collect = [&out](SceneObject& o) {
        if (o.IsDestroyed()) return;
        for (auto& comp : o.Components())
            if (!comp->IsDestroyed() && dynamic_cast<PhysicsReceiver*>(comp.get()))
                out.emplace_back(comp.get());
    };
    collect(c.GetObject());
    if (Rigidbody* body = c.AttachedRigidbody(); body && &body->GetObject() != &c.GetObject())
        collect(body->GetObject());
    return out;
}

}  // namespace

void ContactTracker::Observe(Collider& a, Collider& b, bool trigger, const Vector3& point,
                             const Vector3& normal, float separation, const Vector3& impulse) {
    bool flip = b.Id() < a.Id();
    Collider& first = flip ? b : a;
    Collider& second = flip ? a : b;
    Key key{first.Id(), second.Id()};
    auto [it, fresh] = now_.try_emplace(key);
    Touch& t = it->second;
    if (fresh) {
        t.a = &first;
        t.b = &second;
        t.velocityA = PreStepVelocityOf(first);
        t.velocityB = PreStepVelocityOf(second);
    }
    t.trigger = t.trigger || trigger;
    if (!t.trigger) {
        t.points.push_back({point, flip ? -normal : normal, separation});
        t.impulse += flip ? -impulse : impulse;
    }
}

void ContactTracker::Dispatch() {
    std::map<Key, Touch> now = std::move(now_);
    now_.clear();

    std::vector<Pair> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        auto seen = now.find(it->first);
        if (seen == now.end() || seen->second.trigger != it->second.trigger) {
            exits.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, touch] : now)
        if (!pairs_.count(key)) pairs_.emplace(key, Pair{touch.a, touch.b, touch.trigger, false});

    for (const Pair& pair : exits) DeliverExit(pair);

    for (auto& [key, touch] : now) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;  // dropped by an earlier callback, which sent its Exit
        Phase phase = it->second.entered ? Phase::Stay : Phase::Enter;
        it->second.entered = true;
        Collider* a = touch.a.Get();
        Collider* b = touch.b.Get();
        if (!a || !b) continue;
        Deliver(*a, *b, true, touch.trigger, phase, &touch);
        if (!pairs_.count(key)) continue;
        if ((a = touch.a.Get()) && (b = touch.b.Get())) Deliver(*b, *a, false, touch.trigger, phase, &touch);
    }
}

void ContactTracker::Drop(Collider& collider, bool notify) {
    std::vector<Pair> dropped;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.a == collider.Id() || it->first.b == collider.Id()) {
            dropped.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Pairs seen in a step that has not dispatched yet go too, or they would enter afresh.
    for (auto it = now_.begin(); it != now_.end();)
        it = (it->first.a == collider.Id() || it->first.b == collider.Id()) ? now_.erase(it) : std::next(it);
    if (notify)
        for (const Pair& pair : dropped) DeliverExit(pair);
}

void ContactTracker::Clear() {
    now_.clear();
    pairs_.clear();
}

void ContactTracker::DeliverExit(const Pair& pair) {
    if (!pair.entered) return;
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    Deliver(*a, *b, true, pair.trigger, Phase::Exit, nullptr);
    if ((a = pair.a.Get()) && (b = pair.b.Get())) Deliver(*b, *a, false, pair.trigger, Phase::Exit, nullptr);
}

void ContactTracker::Deliver(Collider& self, Collider& other, bool selfIsA, bool trigger, Phase phase,
                             const Touch* touch) {
    std::vector<Ref<Component>> receivers = ReceiversOf(self);
    if (receivers.empty()) return;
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
    if (touch) {
        float sign = selfIsA ? 1.0f : -1.0f;
        collision.relativeVelocity =
            selfIsA ? touch->velocityB - touch->velocityA : touch->velocityA - touch->velocityB;
        collision.impulse = touch->impulse * sign;
        collision.contacts.reserve(touch->points.size());
        for (const Point& p : touch->points)
            collision.contacts.push_back({p.point, p.normal * sign, p.separation, &self, &other});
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

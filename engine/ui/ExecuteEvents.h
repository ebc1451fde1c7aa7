#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Delivery of UI events to the receiver interfaces (EventHandlers.h) by type.
class ExecuteEvents {
  public:
    // Whether `object` has a receiver of type H that may be called now (behaviours: active and enabled).
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        if (!object || object->IsDestroyed()) return false;
        for (auto& c : object->Components())
            if (dynamic_cast<H*>(c.get()) && Eligible(c.get())) return true;
        return false;
    }

    // The first object at or above `start` that can handle H; nullptr when none.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* start) {
        for (SceneObject* o = start; o; o = ParentOf(o))
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls `fn(H&)` on every eligible receiver of `target`; false when there were none. Receivers
    // destroyed or disabled by an earlier one in the same call are skipped.
    template <class H, class Fn>
    static bool Execute(SceneObject* target, Fn&& fn) {
        if (!target || target->IsDestroyed()) return false;
        std::vector<Ref<Component>> receivers;
        for (auto& c : target->Components())
            if (dynamic_cast<H*>(c.get()) && Eligible(c.get())) receivers.emplace_back(c.get());
        for (Ref<Component>& r : receivers) {
            Component* c = r.Get();
            if (!c || !Eligible(c)) continue;
            fn(*dynamic_cast<H*>(c));
        }
        return !receivers.empty();
    }

    // Execute on the first object at or above `start` that can handle H; returns that object.
    template <class H, class Fn>
    static SceneObject* ExecuteHierarchy(SceneObject* start, Fn&& fn) {
        SceneObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, fn);
        return target;
    }

  private:
    static bool Eligible(const Component* c) {
        if (c->IsDestroyed()) return false;
        auto* b = dynamic_cast<const Behaviour*>(c);
        return !b || b->IsActiveAndEnabled();
    }
    static SceneObject* ParentOf(SceneObject* o) {
        Transform* p = o->GetTransform().Parent();
        return p ? &p->GetObject() : nullptr;
    }
};

}  // namespace engine

/*
 * Works out which lifecycle hook a behaviour is due and calls it, from Awake to OnDestroy. Outside
 * a build, adding, enabling, activating and destroying lead to Refresh, which compares the wanted
 * state with active_ and calls OnEnable or OnDisable on a change. The first enable also queues
 * Start and enters the behaviour in the sorted update lists that the per-frame calls dispatch
 * from. Destroy only flags, disables and queues; Flush later calls OnDestroy, clears the raw
 * pointers out of the lists and frees the memory.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

bool LiveAndActive(const SceneObject& o) { return !o.IsDestroyed() && o.GetScene().IsLive() && o.ActiveInHierarchy(); }

// Lists the root and all below it level by level, parents before children: with B and C under A,
// and D under B, the result is A, B, C, D. The loop goes by index because push_back may reallocate
// the vector.
std::vector<SceneObject*> Subtree(SceneObject& root) {
    std::vector<SceneObject*> out{&root};
    for (size_t i = 0; i < out.size(); ++i)
        for (int c = 0; c < out[i]->GetTransform().ChildCount(); ++c)
            out.push_back(&out[i]->GetTransform().GetChild(c)->GetObject());
    return out;
}

}  // namespace

// Ordered by execution order, then by creation.
struct SequenceOrder {
    bool operator()(const Behaviour* a, const Behaviour* b) const;
};

void Lifecycle::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // Taken out first, so that a hook which opens a build of its own fills a fresh list.
    auto built = std::move(built_);
    built_.clear();
    for (auto& ref : built)
        if (SceneObject* o = ref.Get()) {
            o->buildTouched_ = false;
            Refresh(*o);
        }
}

void Lifecycle::ComponentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    // Numbered even during a build, so that creation order, not the order of settling, breaks ties
    // in the update lists.
    b->sequence_ = nextSequence_++;
    SceneObject& o = component.GetObject();
    if (buildDepth_ > 0) {
        if (!o.buildTouched_) {
            o.buildTouched_ = true;
            built_.emplace_back(&o);
        }
        return;
    }
    if (LiveAndActive(o)) {
        b->awoken_ = true;
        b->Awake();
    }
    Refresh(*b);
}

void Lifecycle::ActiveChanged(SceneObject& object) {
    if (buildDepth_ > 0) {
        for (SceneObject* o : Subtree(object))
            if (!o->buildTouched_) {
                o->buildTouched_ = true;
                built_.emplace_back(o);
            }
        return;
    }
    // Collected first: callbacks may reshape the tree while it is walked.
    std::vector<Ref<SceneObject>> subtree;
    for (SceneObject* o : Subtree(object)) subtree.emplace_back(o);
    for (auto& ref : subtree)
        if (SceneObject* o = ref.Get()) Refresh(*o);
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    if (buildDepth_ > 0) return;  // settled when the build ends
    Refresh(behaviour);
}

void Lifecycle::SceneWentLive(Scene& scene) {
    std::vector<Ref<SceneObject>> all;
    scene.ForEachObject([&](SceneObject& o) { all.emplace_back(&o); });
    for (auto& ref : all)
        if (SceneObject* o = ref.Get()) Refresh(*o);
}

void Lifecycle::Refresh(SceneObject& object) {
    // Held as Refs because hooks may add or remove components. A new behaviour gets its Awake and,
    // if enabled, its OnEnable before the next one's Awake.
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        if (!b->awoken_ && !b->IsDestroyed() && LiveAndActive(object)) {
            b->awoken_ = true;
            b->Awake();
        }
        if ((b = ref.Get())) Refresh(*b);
    }
}

void Lifecycle::Refresh(Behaviour& b) {
    bool want = b.awoken_ && b.enabled_ && !b.IsDestroyed() && LiveAndActive(b.GetObject());
    if (want == b.active_) return;
    // Set before the hook runs: if OnEnable disables its own behaviour, the nested Refresh must
    // find active_ true, or OnDisable would be missed.
    b.active_ = want;
    if (want) {
        ListBehaviour(b);
        b.OnEnable();
    } else {
        // Deactivating the object (or destroying it) stops its routines; disabling the behaviour does not.
        if (b.IsDestroyed() || !b.GetObject().ActiveInHierarchy() || !b.GetObject().GetScene().IsLive())
            runtime_.GetScheduler().StopAllRoutines(b);
        b.OnDisable();
    }
}

bool SequenceOrder::operator()(const Behaviour* a, const Behaviour* b) const {
    // A missing type counts as order 0. Order 0 with sequence 9 comes before order 5 with sequence
    // 2; at equal orders the lower sequence goes first.
    int oa = a->Type() ? a->Type()->ExecutionOrder() : 0;
    int ob = b->Type() ? b->Type()->ExecutionOrder() : 0;
    if (oa != ob) return oa < ob;
    return a->Sequence() < b->Sequence();
}

// A disabled behaviour stays in its update lists, since Dispatch skips inactive ones; only Unlist
// takes it out. Enabling it again therefore adds no duplicate, and the pendingStart_ flag does the
// same for the Start queue.
void Lifecycle::ListBehaviour(Behaviour& b) {
    if (!b.started_ && !b.pendingStart_) {
        b.pendingStart_ = true;
        pendingStart_.push_back(&b);
    }
    if (b.listed_) return;
    b.listed_ = true;
    auto insert = [&b](std::vector<Behaviour*>& list) {
        list.insert(std::upper_bound(list.begin(), list.end(), &b, SequenceOrder{}), &b);
    };
    const BehaviourType* t = b.Type();
    if (!t) return;
    if (t->Has(kHookFixedUpdate)) insert(fixedUpdate_);
    if (t->Has(kHookUpdate)) insert(update_);
    if (t->Has(kHookLateUpdate)) insert(lateUpdate_);
    if (t->Has(kHookOnGUI)) insert(onGUI_);
}

void Lifecycle::RunStarts() {
    // Start may create behaviours that are due a Start in the same pass; a few rounds settle it.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        std::vector<Behaviour*> due;
        std::vector<Behaviour*> waiting;
        for (Behaviour* b : pendingStart_) (b->active_ ? due : waiting).push_back(b);
        if (due.empty()) break;
        // Put back before the Starts run, as these may append newly enabled behaviours for the
        // next round to pick up.
        pendingStart_ = std::move(waiting);
        std::stable_sort(due.begin(), due.end(), SequenceOrder{});
        for (Behaviour* b : due) {
            b->pendingStart_ = false;
            if (!b->active_ || b->started_) {
                // An earlier Start in this batch may have disabled this one; it returns to the
                // queue and keeps its Start for later.
                if (!b->started_) {
                    b->pendingStart_ = true;
                    pendingStart_.push_back(b);
                }
                continue;
            }
            // Set first, so that a Start which switches its own behaviour off and on does not
            // queue another.
            b->started_ = true;
            b->Start();
        }
    }
}

template <class Fn>
void Lifecycle::Dispatch(std::vector<Behaviour*>& list, Fn fn) {
    // A copy, because a hook that enables a new behaviour inserts into the list being walked. One
    // still without its Start is passed over.
    std::vector<Behaviour*> snapshot = list;
    for (Behaviour* b : snapshot)
        if (b->active_ && b->started_) fn(*b);
}

void Lifecycle::FixedUpdate() {
    RunStarts();
    Dispatch(fixedUpdate_, [](Behaviour& b) { b.FixedUpdate(); });
}

void Lifecycle::Update() {
    RunStarts();
    Dispatch(update_, [](Behaviour& b) { b.Update(); });
}

void Lifecycle::LateUpdate() {
    RunStarts();
    Dispatch(lateUpdate_, [](Behaviour& b) { b.LateUpdate(); });
}

// Runs no Starts itself, so a behaviour enabled too late for the last RunStarts is left out here.
void Lifecycle::OnGUI() {
    Dispatch(onGUI_, [](Behaviour& b) { b.OnGUI(); });
}

void Lifecycle::MarkDestroyed(SceneObject& object) {
    for (SceneObject* o : Subtree(object)) {
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
}

void Lifecycle::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    // Must come before ActiveChanged, as the flags are what make Refresh want the subtree
    // inactive. They also make a later Destroy of a child return early, since this entry covers
    // it.
    MarkDestroyed(object);
    destroyedObjects_.emplace_back(&object);
    if (buildDepth_ == 0) ActiveChanged(object);  // OnDisable for what was enabled
}

void Lifecycle::Destroy(Component& component) {
    if (component.IsDestroyed()) return;
    component.destroyed_ = true;
    destroyedComponents_.emplace_back(&component);
    if (auto* b = dynamic_cast<Behaviour*>(&component)) Refresh(*b);
}

void Lifecycle::DestroyAllNow(Scene& scene) {
    // A copy, since OnDisable hooks may change the root list. The Flush below also frees whatever
    // else is queued, from other scenes too.
    auto roots = scene.Roots();
    for (SceneObject* root : roots) Destroy(*root);
    Flush();
}

void Lifecycle::Flush() {
    // Hooks in one round may queue more for the next. What is still queued after 64 rounds waits
    // for another Flush.
    for (int round = 0; round < 64 && (!destroyedObjects_.empty() || !destroyedComponents_.empty()); ++round) {
        auto objects = std::move(destroyedObjects_);
        destroyedObjects_.clear();
        auto components = std::move(destroyedComponents_);
        destroyedComponents_.clear();
        FreeComponents(components);
        FreeObjects(objects);
    }
    runtime_.GetScheduler().Collect();
}

// Everything below goes in batches, each list walked once however much is freed: tearing down a
// scene of thousands of objects stays linear.
void Lifecycle::FreeComponents(const std::vector<Ref<Component>>& components) {
    for (auto& ref : components)
        if (auto* b = dynamic_cast<Behaviour*>(ref.Get()); b && b->awoken_) {
            // Cleared before the hook, so that OnDestroy runs once even if the owning object is
            // freed in the same flush.
            b->awoken_ = false;
            b->OnDestroy();
        }
    std::vector<Component*> alive;
    std::vector<const Behaviour*> freed;
    for (auto& ref : components)
        if (Component* c = ref.Get()) {
            alive.push_back(c);
            if (auto* b = dynamic_cast<Behaviour*>(c)) freed.push_back(b);
        }
    runtime_.GetScheduler().DropOwners(freed);
    // Must come before the erase below, which frees the memory these lists point at.
    Unlist(freed);
    for (Component* c : alive) {
        SceneObject& owner = c->GetObject();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it == list.end()) continue;
        // Must precede the erase, because Unregister reads the slot index from the component.
        runtime_.Objects().Unregister(*c);
        list.erase(it);
        ++owner.componentsVersion_;
    }
}

void Lifecycle::FreeObjects(const std::vector<Ref<SceneObject>>& objects) {
    // OnDestroy first, for each whole subtree, parents before children.
    for (auto& ref : objects) {
        SceneObject* object = ref.Get();
        if (!object) continue;
        std::vector<Ref<Behaviour>> dying;
        for (SceneObject* o : Subtree(*object))
            for (auto& c : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) dying.emplace_back(b);
        for (auto& d : dying)
            if (Behaviour* b = d.Get(); b && b->awoken_) {
                b->awoken_ = false;
                b->OnDestroy();
            }
    }
    // Callbacks may have added children; they go too. An object under another one being freed goes
    // with that one's subtree.
    std::unordered_set<const SceneObject*> listed;
    for (auto& ref : objects)
        if (SceneObject* o = ref.Get()) listed.insert(o);
    std::vector<SceneObject*> tops;
    std::unordered_set<const SceneObject*> taken;
    for (auto& ref : objects) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        bool under = false;
        // Destroying C and then its grandparent A queues both. The climb from C finds A in listed,
        // so only A becomes a top and C is freed once, within A's subtree.
        for (SceneObject* p = o->GetTransform().parent_; p && !under; p = p->GetTransform().parent_)
            under = listed.count(p) != 0;
        if (!under && taken.insert(o).second) tops.push_back(o);
    }
    if (tops.empty()) return;

    std::vector<std::vector<SceneObject*>> subtrees;
    subtrees.reserve(tops.size());
    std::vector<const Behaviour*> freed;
    for (SceneObject* top : tops) {
        // Marked again to cover children that OnDestroy hooks attached after the first marking.
        MarkDestroyed(*top);
        subtrees.push_back(Subtree(*top));
        for (SceneObject* o : subtrees.back())
            for (auto& c : o->components_)
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) freed.push_back(b);
    }
    runtime_.GetScheduler().DropOwners(freed);
    Unlist(freed);

    // Out of their parents' child lists and their scenes' root lists, one pass per list.
    std::unordered_set<const SceneObject*> leaving(tops.begin(), tops.end());
    auto gone = [&leaving](SceneObject* o) { return leaving.count(o) != 0; };
    std::unordered_set<SceneObject*> parents;
    std::unordered_set<Scene*> scenes;
    for (SceneObject* top : tops) {
        if (SceneObject* parent = top->GetTransform().parent_)
            parents.insert(parent);
        else
            scenes.insert(&top->GetScene());
    }
    for (SceneObject* parent : parents) std::erase_if(parent->GetTransform().children_, gone);
    for (Scene* scene : scenes) std::erase_if(scene->roots_, gone);
    // Children before parents, so no object outlives the one it points up to.
    for (auto& subtree : subtrees) {
        subtree.front()->GetTransform().parent_ = nullptr;
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
            SceneObject* o = *it;
            // The children are already freed at this point, so the pointers to them are dropped
            // before the object itself goes.
            o->GetTransform().children_.clear();
            o->GetScene().FreeObject(o);
        }
    }
}

// Compares addresses only and erases in one pass per list, which leaves the remaining entries in
// their sorted order.
void Lifecycle::Unlist(const std::vector<const Behaviour*>& freed) {
    if (freed.empty()) return;
    std::unordered_set<const Behaviour*> gone(freed.begin(), freed.end());
    auto drop = [&gone](std::vector<Behaviour*>& list) {
        std::erase_if(list, [&gone](Behaviour* b) { return gone.count(b) != 0; });
    };
    drop(fixedUpdate_);
    drop(update_);
    drop(lateUpdate_);
    drop(onGUI_);
    drop(pendingStart_);
}

}  // namespace engine

/*
 * Owns a scene's objects in one flat, unordered list and keeps a separate ordered list of root
 * pointers, from which walks and searches descend through the transforms' children. CreateObject
 * registers each object, records its slot in the flat list and links it as a root before any
 * reparenting. Instantiate wraps that in the lifecycle's BeginBuild and EndBuild. Moving an object
 * to another scene changes ownership only, so the caller must update both root lists.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, bool live) : runtime_(runtime), name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    // Normally emptied by the lifecycle first; whatever is left goes without callbacks.
    roots_.clear();
    objects_.clear();
}

SceneObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    runtime_.Objects().Register(*raw);
    raw->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
    AddRoot(raw);
    if (parent) raw->GetTransform().SetParent(parent, false);
    return raw;
}

SceneObject* Scene::Instantiate(const Template& from, Transform* parent) {
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    lifecycle.BeginBuild();
    SceneObject* root = CreateObject(from.Name() + "(Clone)", parent);
    from.Build(*root);
    lifecycle.EndBuild();
    return root;
}

SceneObject* Scene::Instantiate(const Template& from, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    Lifecycle& lifecycle = runtime_.GetLifecycle();
    lifecycle.BeginBuild();
    SceneObject* root = CreateObject(from.Name() + "(Clone)", parent);
    from.Build(*root);
    // Placed before EndBuild, so behaviours awoken there already see the final position.
    root->GetTransform().SetPositionAndRotation(position, rotation);
    lifecycle.EndBuild();
    return root;
}

// Pushing in reverse makes the first root or child pop first: with roots A and D, and B and C
// under A, the order is A, B, C, D. Children are read after fn returns, so fn must not free the
// object it is given.
void Scene::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        fn(*o);
        const auto& children = o->GetTransform().children_;
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // A path: its first name is a root, the rest goes down from there.
        bool fromRoot = slash == 0;
        // "/Hud/Bar/Fill" and "Hud/Bar/Fill" both give the root name "Hud" and the remainder
        // "Bar/Fill".
        std::string_view path = fromRoot ? nameOrPath.substr(1) : nameOrPath;
        auto next = path.find('/');
        std::string_view rootName = path.substr(0, next);
        for (SceneObject* root : roots_) {
            if (root->Name() != rootName || root->IsDestroyed()) continue;
            SceneObject* found = root;
            if (next != std::string_view::npos) {
                Transform* t = root->GetTransform().Find(path.substr(next + 1));
                found = t ? &t->GetObject() : nullptr;
            }
            // An inactive match does not end the search; another root of the same name may still
            // hold an active one.
            if (found && found->ActiveInHierarchy()) return found;
        }
        return nullptr;
    }
    SceneObject* result = nullptr;
    // The walk cannot stop early, so the !result test is what keeps the first match in tree order.
    ForEachObject([&](SceneObject& o) {
        if (!result && o.Name() == nameOrPath && !o.IsDestroyed() && o.ActiveInHierarchy()) result = &o;
    });
    return result;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* result = nullptr;
    ForEachObject([&](SceneObject& o) {
        if (!result && o.Tag() == tag && !o.IsDestroyed() && o.ActiveInHierarchy()) result = &o;
    });
    return result;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    ForEachObject([&](SceneObject& o) {
        if (o.Tag() == tag && !o.IsDestroyed() && o.ActiveInHierarchy()) out.push_back(&o);
    });
    return out;
}

void Scene::AddRoot(SceneObject* object) { roots_.push_back(object); }

void Scene::RemoveRoot(SceneObject* object) { std::erase(roots_, object); }

std::unique_ptr<SceneObject> Scene::TakeObject(SceneObject* object) {
    size_t slot = object->sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != object) return nullptr;
    // Swap-and-pop: the order of objects_ carries no meaning, the tree order lives in roots_/children_.
    std::unique_ptr<SceneObject> taken = std::move(objects_[slot]);
    // Taking B from [A, B, C, D] moves D into slot 1 and leaves [A, D, C]. The last object must
    // skip this: its slot is already empty, and the write to sceneSlot_ would go through a null
    // pointer.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    return taken;
}

void Scene::MoveObjectTo(SceneObject* object, Scene& target) {
    std::unique_ptr<SceneObject> taken = TakeObject(object);
    if (!taken) return;
    object->sceneSlot_ = target.objects_.size();
    target.objects_.push_back(std::move(taken));
    object->scene_ = &target;
}

void Scene::FreeObject(SceneObject* object) {
    // The returned pointer is a discarded temporary, so the object is destroyed here; nothing
    // happens if this scene does not own it.
    TakeObject(object);
}

}  // namespace engine

/*
 * Implements component ownership, the active flag and message dispatch for one object, reaching
 * the runtime's services through its current scene. Attach gives each behaviour the type record
 * that SendMessage later searches for a handler. Changes to the active flag and new components are
 * reported to the Lifecycle after the object's own state is updated.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    auto& table = scene_->GetRuntime().Objects();
    // This body runs before components_ is destroyed, so the table entries go while the components
    // still exist.
    for (auto& c : components_) table.Unregister(*c);
    table.Unregister(*this);
}

Runtime& SceneObject::GetRuntime() const { return scene_->GetRuntime(); }
TypeRegistry& SceneObject::Types() const { return GetRuntime().Types(); }

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->transform_.parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GetRuntime().GetLifecycle().ActiveChanged(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, const BehaviourType* type) {
    Component& c = *component;
    c.object_ = this;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->type_ = type;
    GetRuntime().Objects().Register(c);
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // Comes last, so code run from here finds the component with its owner and type set and
    // already in components_.
    GetRuntime().GetLifecycle().ComponentAdded(c);
}

void SceneObject::SendMessage(const std::string& name, const MessageArg& arg, SendMessageOptions options) {
    // Messages are not delivered to inactive objects.
    if (IsDestroyed() || !ActiveInHierarchy()) return;
    // Receivers are collected first because a handler may add components and reallocate
    // components_. They are held as Refs and checked again before each call, since an earlier
    // handler may have destroyed a later receiver.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->Type() && b->Type()->FindMessage(name))
            receivers.emplace_back(b);
    if (receivers.empty()) {
        if (options == SendMessageOptions::RequireReceiver)
            GetRuntime().GetLog().Error("SendMessage " + name + " has no receiver! (on '" + name_ + "')");
        return;
    }
    for (auto& r : receivers) {
        Behaviour* b = r.Get();
        if (!b || b->IsDestroyed()) continue;
        (*b->Type()->FindMessage(name))(*b, arg);
    }
}

}  // namespace engine

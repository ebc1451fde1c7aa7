#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const { return parent_ ? &parent_->GetTransform() : nullptr; }

Vector3 Transform::Position() const {
    return parent_ ? parent_->GetTransform().LocalToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->GetTransform().WorldToLocalMatrix().MultiplyPoint3x4(p) : p;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->GetTransform().Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->GetTransform().Rotation()) * q).Normalized() : q.Normalized();
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    for (const SceneObject* p = parent_; p; p = p->GetTransform().parent_) s = Vector3::Scale(s, p->GetTransform().localScale_);
    return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward, Vector3::Up())); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->GetTransform().LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::World)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerAngles, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerAngles);
    if (relativeTo == Space::Self)
        localRotation_ = (localRotation_ * r).Normalized();
    else
        SetRotation(r * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(angle, axis)).Normalized();
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 forward = target - Position();
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = &t->parent_->GetTransform();
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return &children_[index]->GetTransform();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (SceneObject* child : at->children_)
            if (child->Name() == name && !child->IsDestroyed()) {
                next = &child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &other) return true;
    return false;
}

int Transform::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->GetTransform().children_ : owner_->GetScene().roots_;
    auto it = std::find(siblings.begin(), siblings.end(), owner_);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->GetTransform().children_ : owner_->GetScene().roots_;
    auto it = std::find(siblings.begin(), siblings.end(), owner_);
    if (it == siblings.end()) return;
    siblings.erase(it);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject* newParent = parent ? &parent->GetObject() : nullptr;
    if (newParent == parent_) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle

    bool wasActive = owner_->ActiveInHierarchy();
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    if (parent_) {
        std::erase(parent_->GetTransform().children_, owner_);
    } else {
        owner_->GetScene().RemoveRoot(owner_);
    }
    parent_ = newParent;
    Scene& target = newParent ? newParent->GetScene() : owner_->GetScene();
    if (&target != &owner_->GetScene()) {
        // Move the whole subtree into the parent's scene.
        std::vector<SceneObject*> subtree{owner_};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (SceneObject* c : subtree[i]->GetTransform().children_) subtree.push_back(c);
        for (SceneObject* o : subtree) o->GetScene().MoveObjectTo(o, target);
    }
    if (newParent)
        newParent->GetTransform().children_.push_back(owner_);
    else
        target.AddRoot(owner_);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->GetTransform().LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
    }
    if (wasActive != owner_->ActiveInHierarchy()) owner_->GetRuntime().GetLifecycle().ActiveChanged(*owner_);
}

void Transform::DetachChildren() {
    auto children = children_;
    for (SceneObject* c : children) c->GetTransform().SetParent(nullptr, true);
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Runtime;
class SceneObject;
class Transform;

// Something attached to a scene object. Made only through SceneObject::AddComponent<T>(); the object
// owns it. The object is set before any lifecycle hook runs, never in the constructor.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    Runtime& GetRuntime() const;

    template <class T>
    T* GetComponent() const;

private:
    friend class SceneObject;
    friend class Lifecycle;
    SceneObject* object_ = nullptr;
};

}  // namespace engine

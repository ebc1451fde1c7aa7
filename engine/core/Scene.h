#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

class Runtime;

// One loaded scene: it owns its objects. A scene loaded in the background is not live until it is
// activated; its objects exist but get no lifecycle calls before that.
class Scene {
public:
    Scene(Runtime& runtime, std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    Runtime& GetRuntime() const { return runtime_; }
    bool IsLive() const { return live_; }

    // A new, active, empty object (at the root, or under `parent`).
    SceneObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a fresh tree from the template; its behaviours are awoken once the whole tree exists.
    SceneObject* Instantiate(const Template& from, Transform* parent = nullptr);
    SceneObject* Instantiate(const Template& from, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    // Pre-order walk of every object, active or not.
    void ForEachObject(const std::function<void(SceneObject&)>& fn) const;

    // An active object by name, or by a '/'-separated path from a root; destroyed objects are skipped.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (SceneObject* root : roots_)
            if (T* t = root->GetComponentInChildren<T>(includeInactive); t && !t->GetObject().IsDestroyed())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* root : roots_)
            for (T* t : root->GetComponentsInChildren<T>(includeInactive))
                if (!t->GetObject().IsDestroyed()) out.push_back(t);
        return out;
    }

private:
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    // Hands an object (without its children) over to another scene.
    void MoveObjectTo(SceneObject* object, Scene& target);
    void FreeObject(SceneObject* object);
    // Out of objects_ in constant time; nullptr when this scene does not own it.
    std::unique_ptr<SceneObject> TakeObject(SceneObject* object);

    Runtime& runtime_;
    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine

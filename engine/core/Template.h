#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// What the editor would call a prefab: a builder function that fills a fresh root object with
// components and children. Instantiating it builds a new tree each time; live objects are never cloned.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& Name() const { return name_; }
    void Build(SceneObject& root) const {
        if (build_) build_(root);
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine

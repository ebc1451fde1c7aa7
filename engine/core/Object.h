#pragma once

#include <cstdint>

namespace engine {

class ObjectTable;

// Base of everything a Ref<T> can point at: scene objects and their components.
// The table slot gives each live object a generation, so handles to freed objects read as empty.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Marked by Destroy; the object is still usable until the end-of-frame flush frees it.
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class ObjectTable;
    template <class T>
    friend class Ref;
    friend class Runtime;
    friend class Lifecycle;

    ObjectTable* table_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    bool destroyed_ = false;
};

}  // namespace engine

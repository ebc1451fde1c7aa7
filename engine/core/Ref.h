#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/ObjectTable.h"

namespace engine {

// A weak handle to a scene object or component. It reads as empty once the object has been freed
// (at the end of the frame it was destroyed in); until then it still reaches the object.
// Store Refs, never raw pointers: a raw pointer is a borrow for the current call only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: implicit, so a borrowed pointer can be kept as a handle
        if (object && object->table_) {
            table_ = object->table_;
            index_ = object->index_;
            generation_ = object->generation_;
        }
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (!table_) return nullptr;
        Object* o = table_->Lookup(index_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }
    void Reset() { table_ = nullptr; }

    // Two handles are equal when they reach the same live object, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    // Converts to a handle of a derived type when the object is one, else empty.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    template <class U>
    friend class Ref;
    friend struct std::hash<Ref<T>>;

    ObjectTable* table_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.index_) << 32) | r.generation_);
    }
};

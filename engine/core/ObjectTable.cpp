/*
 * Gives objects their slots, reusing the last freed one first, and raises a slot's generation on
 * release so that old handles no longer match.
 */
#include "engine/core/ObjectTable.h"

namespace engine {

void ObjectTable::Register(Object& object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.object = &object;
    object.table_ = this;
    object.index_ = index;
    object.generation_ = s.generation;
}

void ObjectTable::Unregister(Object& object) {
    // A repeated call stops here, because the first one cleared table_.
    if (object.table_ != this || object.index_ >= slots_.size()) return;
    Slot& s = slots_[object.index_];
    if (s.object != &object) return;
    s.object = nullptr;
    ++s.generation;
    free_.push_back(object.index_);
    object.table_ = nullptr;
}

}  // namespace engine

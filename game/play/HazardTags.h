#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The on-foot character's tag.
inline constexpr const char* kPlayerBodyTag = "PlayerBody";

// Shows or hides `object` when it is set.
inline void ShowIfSet(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace game

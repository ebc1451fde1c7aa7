#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// After every frame's updates, each of Objects is active exactly while it is closer than Distance
// (strictly) to this object.
class DistanceBasedObjectEnabler : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Objects;
    float Distance = 10.0f;

    void LateUpdate() override;
};

}  // namespace game

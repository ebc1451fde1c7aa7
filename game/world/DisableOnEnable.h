#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Each time it is enabled: deactivates every object of ToDisable.
class DisableOnEnable : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> ToDisable;

    void OnEnable() override;
};

}  // namespace game

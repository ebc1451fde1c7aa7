#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Each time it is enabled: activates every object of ToEnable.
class EnableOnEnable : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> ToEnable;

    void OnEnable() override;
};

}  // namespace game

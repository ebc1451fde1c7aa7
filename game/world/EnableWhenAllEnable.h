#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// After every frame's updates: once every present object of ToCheck is itself active, activates
// every present object of ToEnable and, with SelfDestructAfter, removes its own object.
class EnableWhenAllEnable : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> ToCheck;
    std::vector<engine::Ref<engine::SceneObject>> ToEnable;
    bool SelfDestructAfter = false;

    void LateUpdate() override;
};

}  // namespace game

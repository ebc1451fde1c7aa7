#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// A vehicle's shield: the level controller switches both objects on and off together.
class ForceField : public engine::Behaviour {
  public:
    // The visible shield.
    engine::Ref<engine::SceneObject> ForceFieldObj;
    // Its impact effect.
    engine::Ref<engine::SceneObject> ForceFieldImpact;
};

}  // namespace game

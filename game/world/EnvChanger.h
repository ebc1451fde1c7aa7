#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// On its first frame: shows one of three looks of the surroundings at random.
class EnvChanger : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Dollar1, Dollar2, Dollar3;

    void Start() override;
};

}  // namespace game

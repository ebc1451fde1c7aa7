#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Moves the object to Destination's position once, in moveSpeed seconds (a duration, despite the name).
class MoveObject : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Destination;
    float moveSpeed = 1.0f;

    void Start() override;
};

}  // namespace game

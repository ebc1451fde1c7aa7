#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace game {

// Pulses its object's scale: targetScale plus a ping-pong from 0 to `length` and back, at
// scalingSpeed (the pulse takes 2 * length / scalingSpeed seconds of game time), the same on all axes.
class ScaleUpDown : public engine::Behaviour {
  public:
    float scalingTime = 0.0f;
    float length = 0.1f;
    float scalingSpeed = 0.1f;
    float targetScale = 1.0f;

    void Update() override;
};

// Pulses every object of `Objects` with a ScaleUpDown of its own while it exists; when it goes, each
// object gets its own scale back.
class ObjectScaleAnimation : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Objects;
    std::vector<engine::Vector3> OriginalScales;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game

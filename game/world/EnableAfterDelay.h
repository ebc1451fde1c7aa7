#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Delay seconds after its first frame: activates every present object of Objects and, with
// disableSelf, deactivates its own object (once any object was there to activate).
class EnableAfterDelay : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> Objects;
    bool disableSelf = false;
    float Delay = 0.0f;

    void Start() override;

  private:
    void EnableObjects();
};

}  // namespace game

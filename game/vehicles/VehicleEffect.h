#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

// Makes a set of meshes blink: StartBlinking() sets every mesh active to `value`, then flips `value`,
// every 0.2 s (the first time 0.2 s after the call); StopBlinking() stops and shows every mesh.
// Starting again while blinking restarts the one routine rather than adding a second.
class VehicleEffect : public engine::Behaviour {
  public:
    static constexpr float kBlinkSeconds = 0.2f;

    std::vector<engine::Ref<engine::SceneObject>> Meshes;
    bool value = false;

    void StartBlinking();
    void StopBlinking();
    bool Blinking() const { return static_cast<bool>(blink_); }

  private:
    engine::Routine Blink();

    engine::RoutineHandle blink_;
};

}  // namespace game

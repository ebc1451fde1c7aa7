#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// One tutorial step: its help appears Delay seconds (game time) after the step before it was
// finished; ControlGO (the control it teaches) appears with it, GoOnCompletion when it is done.
struct TutorialHelp {
    engine::Ref<engine::SceneObject> HelpGO;
    engine::Ref<engine::SceneObject> ControlGO;
    engine::Ref<engine::SceneObject> GoOnCompletion;
    float Delay = 0.0f;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Blinks its object's canvas group forever: fades in at TimeScale alpha per second of game time,
// turns round at full, fades out, turns round at nothing. It starts fading out.
class FadeInOut : public engine::Behaviour {
  public:
    bool TextIn = false;
    bool TextOut = false;
    engine::Ref<engine::CanvasGroup> Canvas_Group;
    float TimeScale = 0.5f;

    void Start() override;
    void Update() override;
    void FadeIn();
    void FadeOut();
};

}  // namespace game

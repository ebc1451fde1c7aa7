#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/effects/HDK_UIFade.h"

namespace game {

// Shows its object Count times through the HDK_UIFade beside it: after StartDelay seconds it fades
// in, stays VisibleDuration seconds, fades out, and after FadeDuration seconds starts again; after the
// last cycle it stays faded out, or with SelfDestructAfter the object goes FadeDuration seconds after
// the last fade-out began. All in game time.
class FadeInOutAdvanced : public engine::Behaviour {
  public:
    engine::Ref<engine::CanvasGroup> Canvas_Group;
    float StartDelay = 1.0f;
    float VisibleDuration = 2.0f;
    float FadeDuration = 1.0f;
    engine::Ref<HDK_UIFade> Fade;
    bool SelfDestructAfter = false;
    int Count = 0;
    int currentCount = 0;

    void Start() override;
    void FadeInOut();
    void FadeOutIn();
};

}  // namespace game

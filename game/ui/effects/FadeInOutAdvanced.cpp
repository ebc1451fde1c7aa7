/*
 * Runs timed fade cycles as a chain of delayed calls: Start schedules FadeInOut, which schedules
 * FadeOutIn, which schedules the next cycle or the object's destruction.
 */
#include "game/ui/effects/FadeInOutAdvanced.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace game {

void FadeInOutAdvanced::Start() {
    engine::Ref<FadeInOutAdvanced> self = this;
    Invoke("FadeInOut", [self] { if (self) self->FadeInOut(); }, StartDelay);
    if (auto* group = GetComponent<engine::CanvasGroup>()) Canvas_Group = group;
    if (auto* fade = GetComponent<HDK_UIFade>()) Fade = fade;
}

void FadeInOutAdvanced::FadeInOut() {
    if (Fade) Fade->FadeIn();
    engine::Ref<FadeInOutAdvanced> self = this;
    Invoke("FadeOutIn", [self] { if (self) self->FadeOutIn(); }, VisibleDuration);
}

void FadeInOutAdvanced::FadeOutIn() {
    if (Fade) Fade->FadeOut();
    ++currentCount;
    engine::Ref<FadeInOutAdvanced> self = this;
    // The count is raised before this test, so one cycle runs even with Count 0; with Count 2, the
    // test passes at 1 and ends the chain at 2.
    if (currentCount < Count) {
        Invoke("FadeInOut", [self] { if (self) self->FadeInOut(); }, FadeDuration);
    } else if (SelfDestructAfter) {
        Invoke("SelfDestruct", [self] { if (self) self->GetRuntime().Destroy(&self->GetObject()); }, FadeDuration);
    }
}

}  // namespace game

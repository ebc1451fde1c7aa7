/*
 * Moves a canvas group's alpha up and down by a step per frame, with TextIn and TextOut holding
 * the direction and each end of the range switching it.
 */
#include "game/ui/effects/FadeInOut.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"

namespace game {

void FadeInOut::Start() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) Canvas_Group = group;
    FadeOut();
}

void FadeInOut::Update() {
    engine::CanvasGroup* group = Canvas_Group.Get();
    if (!group) return;
    const float step = Clock().DeltaTime() * TimeScale;
    if (TextIn) {
        group->SetAlpha(group->Alpha() + step);
        // FadeOut sets TextOut, so the check below already takes a step down in this same frame.
        if (group->Alpha() >= 1.0f) FadeOut();
    }
    if (TextOut) {
        group->SetAlpha(group->Alpha() - step);
        if (group->Alpha() <= 0.0f) FadeIn();
    }
}

void FadeInOut::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void FadeInOut::FadeOut() {
    TextIn = false;
    TextOut = true;
}

}  // namespace game

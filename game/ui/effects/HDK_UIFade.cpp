#include "game/ui/effects/HDK_UIFade.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"

namespace game {

void HDK_UIFade::Start() {
    // The object's own group wins; one configured in the scene stays when the object has none.
    if (auto* group = GetComponent<engine::CanvasGroup>()) Canvas_Group = group;
}

void HDK_UIFade::Update() {
    engine::CanvasGroup* group = Canvas_Group.Get();
    if (!group) return;
    const float step = Clock().DeltaTime() * FadeSpeed;
    if (TextIn) group->SetAlpha(group->Alpha() + step);
    if (TextOut) group->SetAlpha(group->Alpha() - step);
}

void HDK_UIFade::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void HDK_UIFade::FadeOut() {
    TextIn = false;
    TextOut = true;
}

}  // namespace game

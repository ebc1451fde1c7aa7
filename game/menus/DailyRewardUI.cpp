/*
 * Dresses one cell of the reward ladder as the rung to claim, skipping whichever parts are unset.
 */
#include "game/menus/DailyRewardUI.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/effects/ScaleUpDown.h"

namespace game {

namespace {

// The check for an existing ScaleUpDown keeps a second call from stacking another one on the same
// object.
void Pulse(engine::Component* c) {
    if (!c || c->GetObject().GetComponent<ScaleUpDown>()) return;
    c->GetObject().AddComponent<ScaleUpDown>();
}

}  // namespace

void DailyRewardUI::MarkAsClaim(const engine::Ref<engine::SceneObject>& Glow) {
    if (Heading) {
        Heading->SetColor(engine::Color(1.0f, 0.92f, 0.016f, 1.0f));
        Heading->SetText("Today");
    }
    if (Glow) {
        Glow->SetActive(true);
        Glow->GetTransform().SetParent(&GetObject().GetTransform(), false);
        if (auto* rect = Glow->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        else
            Glow->GetTransform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
        // Behind the cell's own content.
        Glow->GetTransform().SetSiblingIndex(0);
    }
    // An image takes the pulse when there is one, else the glyph; the cast gives both branches one
    // pointer type.
    Pulse(Icon ? static_cast<engine::Component*>(Icon.Get()) : IconGlyph.Get());
    Pulse(Name.Get());
    Pulse(Ammount.Get());
}

}  // namespace game

/*
 * Turns a pointer's down, move and up calls into the Pressed, Moved and Released hooks; held_ lets
 * Moved and Released through only after an accepted press.
 */
#include "packages/vehicle/TouchControl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

engine::Rect TouchControl::ScreenRect() const {
    if (const auto* rect = GetObject().GetComponent<engine::RectTransform>()) {
        engine::Matrix4x4 toScreen;
        if (rect->LocalToScreen(&toScreen)) return rect->ScreenRect();
    }
    return screenRect_;
}

bool TouchControl::PointerDown(engine::Vector2 position) {
    if (!IsInteractable()) return false;
    held_ = true;
    Pressed(position);
    return true;
}

void TouchControl::PointerMove(engine::Vector2 position) {
    if (held_) Moved(position);
}

void TouchControl::PointerUp() {
    if (!held_) return;
    // Cleared before the hook, so a PointerUp made from inside Released returns early.
    held_ = false;
    Released();
}

void TouchControl::OnDisable() {
    PointerUp();
    engine::Selectable::OnDisable();
}

}  // namespace vehicle

#include "packages/vehicle/TouchControl.h"

namespace vehicle {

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
    held_ = false;
    Released();
}

void TouchControl::OnDisable() {
    PointerUp();
    engine::Selectable::OnDisable();
}

}  // namespace vehicle

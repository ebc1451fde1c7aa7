/*
 * Switches a level button between locked and unlocked by setting its taps and marks together.
 */
#include "game/menus/LevelSelectionButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

// A missing component is skipped, so the object may carry a button, a toggle or both.
void SetInteractable(engine::SceneObject& o, bool interactable) {
    if (auto* button = o.GetComponent<engine::Button>()) button->SetInteractable(interactable);
    if (auto* toggle = o.GetComponent<engine::Toggle>()) toggle->SetInteractable(interactable);
}

}  // namespace

void LevelSelectionButton::LockButton() {
    SetInteractable(GetObject(), false);
    if (Lock) Lock->SetActive(true);
    if (UnLock) UnLock->SetActive(false);
    // A locked level cannot stay picked; UnlockButton leaves the pick mark alone.
    SetSelected(false);
}

void LevelSelectionButton::UnlockButton() {
    SetInteractable(GetObject(), true);
    if (Lock) Lock->SetActive(false);
    if (UnLock) UnLock->SetActive(true);
}

void LevelSelectionButton::SetSelected(bool selected) {
    if (Selected) Selected->SetActive(selected);
}

}  // namespace game

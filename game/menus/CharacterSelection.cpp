/*
 * Lets the player step through characters, stores the choice and switches the scene over to it.
 * Start restores the stored index; NextCharacter and PreviousCharacter go through Show, which
 * keeps the index, the current object and the camera pose in step. SelectCharacter then saves the
 * index and activates the matching original. Characters, Targets and OriginalCharacters are
 * parallel lists joined by that index.
 */
#include "game/menus/CharacterSelection.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/KIROApplication.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void CharacterSelection::Start() {
    SetActive(Coins, false);
    int stored = GetRuntime().Store().GetInt(kSelectedCharacterKey, 0);
    // Checked before the index is used on Characters. With no characters even a stored 0 lands
    // here, which is why 0 gives no warning.
    if (stored < 0 || stored >= Count()) {
        if (stored != 0)
            GetLog().Warning("Stored SelectedCharacter " + std::to_string(stored) + " is not a character; showing 0");
        stored = 0;
    }
    selectedCharacter = stored;
    if (Count() > 0) SelectedCharacter = Characters[static_cast<size_t>(selectedCharacter)];
    // Targets may be shorter than Characters or have empty entries; the camera then stays where it
    // is.
    if (CharactersCam && selectedCharacter < static_cast<int>(Targets.size()) && Targets[static_cast<size_t>(selectedCharacter)]) {
        const engine::Transform& pose = Targets[static_cast<size_t>(selectedCharacter)]->GetTransform();
        CharactersCam->GetTransform().SetPosition(pose.Position());
        CharactersCam->GetTransform().SetRotation(pose.Rotation());
    }
}

// `index` must be valid for Characters; it is not checked here, so callers wrap it first.
void CharacterSelection::Show(int index) {
    selectedCharacter = index;
    SelectedCharacter = Characters[static_cast<size_t>(index)];
    if (CharactersCam && index < static_cast<int>(Targets.size()) && Targets[static_cast<size_t>(index)]) {
        const engine::Transform& pose = Targets[static_cast<size_t>(index)]->GetTransform();
        CharactersCam->GetTransform().SetPosition(pose.Position());
        CharactersCam->GetTransform().SetRotation(pose.Rotation());
    }
    if (NextBtn) NextBtn->SetInteractable(true);
    if (PrevBtn) PrevBtn->SetInteractable(true);
}

void CharacterSelection::NextCharacter() {
    if (Count() == 0) return;
    // Wraps at the end: with 3 characters, index 2 is followed by 0.
    Show(selectedCharacter + 1 >= Count() ? 0 : selectedCharacter + 1);
}

void CharacterSelection::PreviousCharacter() {
    if (Count() == 0) return;
    // Wraps at the start: with 3 characters, index 0 goes back to 2.
    Show(selectedCharacter - 1 < 0 ? Count() - 1 : selectedCharacter - 1);
}

void CharacterSelection::SelectCharacter() {
    SetActive(BlackOut, true);
    SetActive(Coins, true);
    SetActive(DisableObjectsAfterSelection, true);
    SetActive(ResetBtn, true);
    SetActive(CharactersCam, false);
    SetActive(CharactersOBJ, false);
    SetActive(characterSelectionScreen, false);
    // Saved only here, so browsing without selecting leaves the stored choice alone.
    GetRuntime().Store().SetInt(kSelectedCharacterKey, selectedCharacter);
    engine::SceneObject* chosen = nullptr;
    // Visits the whole list so that the other originals are switched off. If the index has no
    // entry, `chosen` stays null and TPC keeps its avatar.
    for (size_t k = 0; k < OriginalCharacters.size(); ++k) {
        if (!OriginalCharacters[k]) continue;
        const bool on = static_cast<int>(k) == selectedCharacter;
        OriginalCharacters[k]->SetActive(on);
        if (on) chosen = OriginalCharacters[k].Get();
    }
    if (chosen && TPC) {
        auto* from = chosen->GetComponent<engine::Animator>();
        auto* to = TPC->GetComponent<engine::Animator>();
        if (from && to) to->SetAvatar(from->Avatar());
    }
    Invoke("hideBlackOut", [this] { hideBlackOut(); }, kBlackOutTime);
}

void CharacterSelection::hideBlackOut() {
    if (!BlackOut) return;
    BlackOut->SetActive(false);
    // Restores full opacity while the object is inactive, ready for the next time it is shown.
    if (auto* group = BlackOut->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
}

void CharacterSelection::BackClicked() { KIROApplication::LoadLevel(GetRuntime(), "MainMenu"); }

}  // namespace game

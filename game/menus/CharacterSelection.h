#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
}

namespace game {

// The driver picker: a row of showcase characters under a camera that moves to each one's pose;
// choosing one stores "SelectedCharacter" and makes that model the player's.
class CharacterSelection : public engine::Behaviour {
  public:
    static constexpr const char* kSelectedCharacterKey = "SelectedCharacter";
    // Seconds the black-out stays after a choice.
    static constexpr float kBlackOutTime = 1.5f;

    int selectedCharacter = 0;
    engine::Ref<engine::SceneObject> SelectedCharacter;
    std::vector<engine::Ref<engine::SceneObject>> Characters;
    std::vector<engine::Ref<engine::SceneObject>> OriginalCharacters;
    // One camera pose per character.
    std::vector<engine::Ref<engine::SceneObject>> Targets;
    engine::Ref<engine::Button> NextBtn, PrevBtn;
    engine::Ref<engine::SceneObject> CharactersCam;
    engine::Ref<engine::SceneObject> DisableObjectsAfterSelection;
    engine::Ref<engine::SceneObject> characterSelectionScreen;
    engine::Ref<engine::SceneObject> CharactersOBJ;
    engine::Ref<engine::SceneObject> Coins;
    // The on-foot player; its animator takes the chosen model's avatar.
    engine::Ref<engine::SceneObject> TPC;
    engine::Ref<engine::SceneObject> BlackOut;
    engine::Ref<engine::SceneObject> PauseBtn, ResetBtn;

    // A stored index past the characters shows character 0, with a warning.
    void Start() override;
    void NextCharacter();
    void PreviousCharacter();
    void SelectCharacter();
    void hideBlackOut();
    void BackClicked();

  private:
    int Count() const { return static_cast<int>(Characters.size()); }
    void Show(int index);
};

}  // namespace game

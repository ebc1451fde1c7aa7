#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game {

// The main menu's back key toggles the quit dialogue: it opens one when none is open and closes the
// open one otherwise. A dialogue closed by its own No button counts as closed.
class MainMenuBackHandler : public engine::Behaviour {
public:
    engine::Template ExitDialogue;
    engine::Ref<engine::SceneObject> ExitDialogueInstance;

    void Update() override;
    // What the device back key does.
    void OnBackKey();
    // The main menu's exit button: opens the quit dialogue unless one is open already.
    void GameExitButtonPressed();
    // Open and not on its way out.
    bool IsExitDialogueOpen() const;

};

}  // namespace game

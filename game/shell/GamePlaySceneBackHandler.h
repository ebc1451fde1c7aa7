#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace game {

// The level's back key toggles its exit dialogue: it opens one when none is open and closes the open
// one otherwise. A dialogue closed by its own No button counts as closed.
class GamePlaySceneBackHandler : public engine::Behaviour {
public:
    engine::Template ExitDialogue;
    engine::Ref<engine::SceneObject> ExitDialogueInstance;

    void Start() override;
    void Update() override;
    // What the device back key does.
    void OnBackKey();
    // Open and not on its way out.
    bool IsExitDialogueOpen() const;

private:
    void OpenExitDialogue();
};

}  // namespace game

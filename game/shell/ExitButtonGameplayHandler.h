#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The level's exit dialogue, on the dialogue's root object. While it is open the game clock nearly
// stops; Yes leaves the level for the main menu of the gameplay settings.
class ExitButtonGameplayHandler : public engine::Behaviour {
public:
    // Set when the dialogue opens, from the gameplay settings' main-menu name.
    std::string GameplayExitSceneName;

    // The dialogue opens: runs as soon as it is made.
    void Awake() override;
    // Leaves the level through the loading scene.
    void ExitGameplayYesPressed();
    // Closes the dialogue; the clock goes back to what the level's phase wants.
    void ExitGameplayNoPressed();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The main menu's quit dialogue, on the dialogue's root object. While it is open the game clock
// nearly stops.
class ExitButtonMainMenuHandler : public engine::Behaviour {
public:
    // The dialogue opens: runs as soon as it is made.
    void Awake() override;
    // Quits the application.
    void ExitGameplayYesPressed();
    // Closes the dialogue.
    void ExitGameplayNoPressed();
};

}  // namespace game

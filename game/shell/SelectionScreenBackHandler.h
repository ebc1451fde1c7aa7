#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The level-selection screen's back key: straight back to the main menu.
class SelectionScreenBackHandler : public engine::Behaviour {
public:
    std::string MainMenuSceneName = "MainMenu";

    void Start() override;
    void Update() override;
    // What the device back key does.
    void OnBackKey();

};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The back key on a screen that simply returns to another scene, directly (not through the loading scene).
class BackHandler : public engine::Behaviour {
public:
    std::string BackSceneName = "MainMenu";

    void Update() override;
    // What the device back key does.
    void OnBackKey();

};

}  // namespace game

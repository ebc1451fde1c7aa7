#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// A spinner overlay that covers the screen while a scene is opened directly (without the loading
// scene): hidden on the first frame, shown by the two load buttons.
class LoadingSpin : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> LoadingBg;
    // Hidden while the spinner shows.
    std::vector<engine::Ref<engine::SceneObject>> LoadingRawData;

    void Start() override;
    // Loads "Gameplay" one second later.
    void GamePlayLoading();
    // Loads "MainMenu" 0.3 seconds later.
    void MainMenuLoading();

private:
    void ShowSpinner();
};

}  // namespace game

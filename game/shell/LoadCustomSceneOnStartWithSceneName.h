#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shell/ASyncSceneLoader.h"

namespace game {

// On its first frame it has Loader load SceneName with the progress display.
class LoadCustomSceneOnStartWithSceneName : public engine::Behaviour {
public:
    std::string SceneName = "MainMenu";
    engine::Ref<ASyncSceneLoader> Loader;

    void Start() override;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The start scene's loader: AnimationTime + 0.2 seconds after its first frame it replaces the scene
// by SceneToLoad directly, without the loading scene.
class KIROStartLoading : public engine::Behaviour {
public:
    std::string SceneToLoad = "MainMenu";
    float AnimationTime = 1.0f;

    void Start() override;
};

}  // namespace game

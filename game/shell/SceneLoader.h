#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// Bound to buttons: opens a scene through the loading scene.
class SceneLoader : public engine::Behaviour {
public:
    void LoadScene(const std::string& name);
};

}  // namespace game

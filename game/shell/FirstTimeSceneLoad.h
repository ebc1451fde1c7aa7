#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Shows OnLoad only on the first visit of its scene, across runs: the scene's name is the store key
// that remembers the visit.
class FirstTimeSceneLoad : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> OnLoad;

    void Start() override;
};

}  // namespace game

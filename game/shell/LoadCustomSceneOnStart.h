#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/shell/ASyncSceneLoader.h"

namespace game {

// Loading-scene starter with progress: on its first frame it has Loader load the remembered scene.
class LoadCustomSceneOnStart : public engine::Behaviour {
public:
    engine::Ref<ASyncSceneLoader> Loader;

    void Start() override;
};

}  // namespace game

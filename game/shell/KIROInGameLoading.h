#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Loading-scene starter without progress: on its first frame it opens the remembered scene at once.
class KIROInGameLoading : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The products screen's back: to the scene that opened it, named in "ProductBackScene". The back
// key does the same.
class ProductSceneHandler : public engine::Behaviour {
  public:
    static constexpr const char* kBackSceneKey = "ProductBackScene";

    void Update() override;
    void StoreBackPressed();
};

}  // namespace game

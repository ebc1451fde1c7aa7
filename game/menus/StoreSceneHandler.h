#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Runtime;
}

namespace game {

// The store screen's back: to the scene that opened it, named in "StoreBackScene". The back key
// does the same.
class StoreSceneHandler : public engine::Behaviour {
  public:
    static constexpr const char* kBackSceneKey = "StoreBackScene";

    void Update() override;
    void StoreBackPressed();

    // The scene named under `key`; an empty or unknown name gives the main menu, with a warning.
    static std::string BackScene(engine::Runtime& runtime, const char* key);
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Runtime;
}

namespace game {

class GameController;

// The stunt level's controller of the current runtime; empty outside a stunt level.
struct GameControllerState {
    engine::Ref<GameController> Instance;
};

// Runs a stunt level, on the scene object tagged "GameController". The course's fail zones reach it
// through Instance(); a scene without one (a depot level) has none, and they log and skip.
class GameController : public engine::Behaviour {
  public:
    static constexpr const char* kTag = "GameController";

    // Free mode: no objective, and the course's GameFail zones only log.
    bool isFreeMode = false;
    engine::Ref<engine::SceneObject> gameFailedScreen;

    // The current runtime's controller, or nullptr.
    static GameController* Instance();

    void Awake() override;
    // Fails the level once: the dialogue time scale, the damage score back to 0, the fail screen
    // and its ad. Later calls (a fail zone's delayed call after the level ended) do nothing.
    void GameFailed();
    bool HasFailed() const { return failed_; }

  private:
    bool failed_ = false;
};

}  // namespace game

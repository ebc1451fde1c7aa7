#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Hears the UI's sounds in scenes that bring no audio listener of their own (menus, the loading
// screen), from the sound manager object kept across loads; it stands aside whenever the active scene
// has its own listener (a level's camera), so there is never a second one. Needs an AudioListener on
// its object.
class SoundManagerListener : public engine::Behaviour {
  public:
    void Awake() override;
    void LateUpdate() override;
    // Off before the next scene is built, so its own listener never meets this one.
    void StandAside();

  private:
    bool SceneHasItsOwn() const;
};

}  // namespace game

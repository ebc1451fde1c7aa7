#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Runtime;

// Where the game is heard from: put one on the camera's object. With several enabled, the one enabled
// first is used; with none, sources keep playing and moving on but nothing is heard.
// The global volume and pause belong to the runtime, not to a listener, and hold with no listener at all.
class AudioListener : public Behaviour {
  public:
    // 0..1 over everything heard; 0 is a global mute that leaves every source playing.
    static float Volume(Runtime& runtime);
    static void SetVolume(Runtime& runtime, float volume);
    // Paused: sources neither sound nor move on, except those with IgnoreListenerPause.
    static bool Pause(Runtime& runtime);
    static void SetPause(Runtime& runtime, bool pause);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

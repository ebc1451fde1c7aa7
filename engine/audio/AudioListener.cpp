/*
 * Passes volume, pause and the listener's own presence on to the runtime's AudioSystem, which
 * holds all the state. Enabling registers the component and disabling removes it, so the two calls
 * must stay paired or the system would keep a disabled listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

float AudioListener::Volume(Runtime& runtime) {
    return runtime.Process<AudioSystem>().ListenerVolume();
}
void AudioListener::SetVolume(Runtime& runtime, float volume) {
    runtime.Process<AudioSystem>().SetListenerVolume(volume);
}
bool AudioListener::Pause(Runtime& runtime) {
    return runtime.Process<AudioSystem>().ListenerPaused();
}
void AudioListener::SetPause(Runtime& runtime, bool pause) {
    runtime.Process<AudioSystem>().SetListenerPaused(pause);
}

void AudioListener::OnEnable() {
    GetRuntime().Process<AudioSystem>().AddListener(*this);
}
void AudioListener::OnDisable() {
    GetRuntime().Process<AudioSystem>().RemoveListener(*this);
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioDevice;
class AudioListener;
class AudioSource;
class Log;
class Runtime;

// The audio of one runtime (`runtime.Process<AudioSystem>()`, made by the first source or listener).
// At the end of every frame it moves each playing source on by the frame's real (unscaled) time and,
// when an output device is open, mixes exactly that stretch on the main thread and queues it for the
// device (about kQueueSeconds ahead). Without a device it runs silent: nothing is mixed, but every
// source keeps its state and time exactly as if heard, so headless runs behave like windowed ones.
//
// It starts silent; the program opens the device (OpenDevice), tests and --headless do not.
// Main thread only.
class AudioSystem {
  public:
    static constexpr int kOutputFrequency = 48000;
    static constexpr int kOutputChannels = 2;
    static constexpr int kDefaultVoiceLimit = 32;
    static constexpr float kQueueSeconds = 0.1f;

    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the default output. False, staying silent, when forced silent or SDL has no real output
    // (no sound card, SDL_AUDIODRIVER=dummy); true when a device is open, already or now.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return device_ != nullptr; }
    // Forced silent: the device is closed and OpenDevice refuses.
    bool ForceSilent() const { return forceSilent_; }
    void SetForceSilent(bool silent);

    // Voices heard at once; past it the least important playing voices are virtualised. At least 0.
    int VoiceLimit() const { return voiceLimit_; }
    void SetVoiceLimit(int limit) { voiceLimit_ = limit < 0 ? 0 : limit; }

    // What AudioListener's static volume and pause read and write.
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool paused) { listenerPaused_ = paused; }

    // The first enabled listener still enabled; nullptr when none.
    AudioListener* ActiveListener();

    // The next `frames` frames of the mix as it stands, interleaved stereo, without moving any source on
    // or changing what is virtual (for tests and level meters).
    std::vector<float> MixFrames(int frames);

    // Moves every source on by `seconds` of real time, mixing for the device when one is open. The runtime
    // calls it at the end of every frame.
    void Advance(float seconds);

    // Frames waiting for the device; 0 when silent.
    int QueuedFrames() const;

    // Engine-internal: sources and listeners report in while enabled.
    void AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    // The listeners that are enabled now, in the order they were enabled (some may be gone).
    const std::vector<Ref<AudioListener>>& Listeners() const { return listeners_; }

  private:
    struct Candidate;

    // Renders `frames` into `out` (summing; null renders nothing) and, when `commit`, moves the voices on
    // and settles which are virtual and which ended.
    void Mix(float* out, int frames, bool commit);
    std::vector<Candidate> Gather();

    Runtime& runtime_;
    Log& log_;
    std::unique_ptr<AudioDevice> device_;
    bool forceSilent_ = false;
    int voiceLimit_ = kDefaultVoiceLimit;
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    bool warnedNoListener_ = false;
    bool warnedManyListeners_ = false;
    double pendingFrames_ = 0.0;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<float> scratch_;
};

}  // namespace engine

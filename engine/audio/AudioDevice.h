#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioQueue.h"

namespace engine {

class Log;

// The sound card, through SDL: stereo float frames mixed on the main thread wait in an AudioQueue that
// SDL's audio thread drains.
class AudioDevice {
  public:
    // Null (with an info line) when SDL has no real output: no sound card, or the dummy or disk driver.
    static std::unique_ptr<AudioDevice> Open(int frequency, int queueFrames, Log& log);
    // Stops SDL's thread before the queue goes.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Interleaved stereo frames.
    void Queue(const float* samples, int frames) { queue_.Push(samples, frames); }
    int QueuedFrames() const { return queue_.QueuedFrames(); }
    const std::string& DriverName() const { return driver_; }

  private:
    explicit AudioDevice(int queueFrames) : queue_(queueFrames) {}

    uint32_t id_ = 0;
    std::string driver_;
    AudioQueue queue_;
};

}  // namespace engine

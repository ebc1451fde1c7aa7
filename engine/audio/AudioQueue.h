#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Stereo float frames handed from the main thread (Push) to the device's thread (Drain), under a mutex
// held only for the copy. It keeps itself near `targetFrames`: after running dry (a stall) it pads with
// silence back to the target before new audio, and after a burst beyond twice the target it drops the
// oldest audio back to it, so latency stays bounded whatever the frame rate does.
class AudioQueue {
  public:
    static constexpr int kChannels = 2;

    explicit AudioQueue(int targetFrames);

    int TargetFrames() const { return static_cast<int>(target_); }
    // Interleaved stereo.
    void Push(const float* samples, int frames);
    // Fills all of `out` (`frames` stereo frames): queued audio first, silence for the rest.
    // Returns the frames that were audio.
    int Drain(float* out, int frames);
    int QueuedFrames() const;

  private:
    // Caller holds mutex_.
    void Append(const float* samples, size_t frames);

    const size_t target_;
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::vector<float> ring_;
    size_t read_ = 0;
    size_t queued_ = 0;
};

}  // namespace engine

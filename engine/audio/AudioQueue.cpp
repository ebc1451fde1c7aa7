/*
 * Evens out audio passed between a producer and a consumer that run at different rates, using a
 * ring of stereo frames. Push adds at read_ + queued_ and then corrects the fill level; Drain
 * takes from read_. Both change these two values under mutex_, and the write position is derived
 * from them rather than stored, so it can not drift from them.
 */
#include "engine/audio/AudioQueue.h"

#include <algorithm>
#include <cstring>

namespace engine {

// At least one frame, so the modulo by capacity_ never divides by zero.
AudioQueue::AudioQueue(int targetFrames)
    : target_(static_cast<size_t>(std::max(targetFrames, 1))),
      capacity_(target_ * 2),
      ring_(capacity_ * kChannels, 0.0f) {}

void AudioQueue::Append(const float* samples, size_t frames) {
    // Only the newest audio that fits is worth keeping; the oldest is the most out of date.
    if (frames > capacity_) {
        if (samples) samples += (frames - capacity_) * kChannels;
        frames = capacity_;
    }
    // With room for 200 frames, 150 queued and 80 coming, the oldest 30 are skipped first.
    const size_t overflow = queued_ + frames > capacity_ ? queued_ + frames - capacity_ : 0;
    read_ = (read_ + overflow) % capacity_;
    queued_ -= overflow;
    size_t write = (read_ + queued_) % capacity_;
    // At most two passes: up to the end of the ring, then from its start.
    for (size_t done = 0; done < frames;) {
        const size_t run = std::min(frames - done, capacity_ - write);
        float* dest = ring_.data() + write * kChannels;
        if (samples)
            std::memcpy(dest, samples + done * kChannels, run * kChannels * sizeof(float));
        else
            std::memset(dest, 0, run * kChannels * sizeof(float));
        done += run;
        write = (write + run) % capacity_;
    }
    queued_ += frames;
}

// With a target of 100, 20 queued and 30 coming get 50 of silence between them, making 100; a fill
// above 150 is cut back to 100.
void AudioQueue::Push(const float* samples, int frames) {
    if (frames <= 0) return;
    const size_t n = static_cast<size_t>(frames);
    std::lock_guard lock(mutex_);
    // Low: the device ran (nearly) dry. Silence goes before the new audio, where the gap is anyway.
    if (queued_ < target_ / 2 && queued_ + n < target_) Append(nullptr, target_ - queued_ - n);
    Append(samples, n);
    // Far ahead: drop the oldest back to the target.
    if (queued_ > capacity_ - capacity_ / 4) {
        const size_t drop = queued_ - target_;
        read_ = (read_ + drop) % capacity_;
        queued_ -= drop;
    }
}

int AudioQueue::Drain(float* out, int frames) {
    if (frames <= 0) return 0;
    const size_t wanted = static_cast<size_t>(frames);
    size_t copied = 0;
    {
        std::lock_guard lock(mutex_);
        const size_t n = std::min(wanted, queued_);
        while (copied < n) {
            const size_t run = std::min(n - copied, capacity_ - read_);
            std::memcpy(out + copied * kChannels, ring_.data() + read_ * kChannels,
                        run * kChannels * sizeof(float));
            copied += run;
            read_ = (read_ + run) % capacity_;
            queued_ -= run;
        }
    }
    // The tail touches only the caller's buffer, so it is silenced after the lock is released.
    std::memset(out + copied * kChannels, 0, (wanted - copied) * kChannels * sizeof(float));
    return static_cast<int>(copied);
}

int AudioQueue::QueuedFrames() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queued_);
}

}  // namespace engine

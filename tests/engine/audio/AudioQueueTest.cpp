/*
 * Tests the buffer that carries mixed stereo frames from the thread that pushes to the one that
 * drains. Frames carry increasing numbers, so what comes out shows exactly which were padded,
 * dropped, torn or reordered. The first tests follow the fill level around its target on one
 * thread; the last runs both sides at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/audio/AudioQueue.h"

using engine::AudioQueue;

namespace {

// Stereo frames numbered first, first + 1, ... in both channels.
std::vector<float> Numbered(int first, int frames) {
    // Callers start at 1 or higher, leaving 0 to mean silence.
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) out.insert(out.end(), {float(first + i), float(first + i)});
    return out;
}

std::vector<float> Drain(AudioQueue& queue, int frames) {
    // Filled with -1, which is neither silence nor a frame number, so slots the queue fails to
    // write stand out.
    std::vector<float> out(static_cast<size_t>(frames) * 2, -1.0f);
    queue.Drain(out.data(), frames);
    return out;
}

TEST(AudioQueueTest, StartingOrRunningDryPadsWithSilenceBeforeTheNewAudio) {
    AudioQueue queue(100);
    const auto first = Numbered(1, 10);
    queue.Push(first.data(), 10);
    // Ten frames reach the target of 100 with 90 silent ones put in front, so the audio starts at
    // frame 90, index 2 * 90.
    EXPECT_EQ(queue.QueuedFrames(), 100);
    auto out = Drain(queue, 100);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[2 * 89], 0.0f);
    EXPECT_EQ(out[2 * 90], 1.0f);
    EXPECT_EQ(out[2 * 99 + 1], 10.0f);

    // Asked for more than it has: the audio, then silence.
    const auto more = Numbered(11, 60);
    queue.Push(more.data(), 60);
    std::vector<float> big(2 * 200, -1.0f);
    // The drain above emptied the queue, so 60 new frames again get padding, 40 this time. The
    // count returned includes it.
    EXPECT_EQ(queue.Drain(big.data(), 200), 100);
    EXPECT_EQ(big[2 * 40], 11.0f);
    EXPECT_EQ(big[2 * 99], 70.0f);
    EXPECT_EQ(big[2 * 100], 0.0f);
    EXPECT_EQ(big[2 * 199 + 1], 0.0f);
}

TEST(AudioQueueTest, FarAheadItDropsTheOldestBackToTheTarget) {
    AudioQueue queue(100);
    const auto a = Numbered(1, 100);
    queue.Push(a.data(), 100);
    const auto b = Numbered(101, 90);  // 190 queued: past 1.5 x the target
    queue.Push(b.data(), 90);
    // Back to 100 by dropping 90 of 190, so frame 91 is next.
    EXPECT_EQ(queue.QueuedFrames(), 100);
    EXPECT_EQ(Drain(queue, 1)[0], 91.0f);

    // More than the whole ring in one push keeps only the newest.
    const auto c = Numbered(1000, 500);
    queue.Push(c.data(), 500);
    EXPECT_EQ(queue.QueuedFrames(), 100);
    // The push holds 1000 to 1499; its newest 100 begin at 1400.
    EXPECT_EQ(Drain(queue, 1)[0], 1400.0f);
}

TEST(AudioQueueTest, AudioCrossesFromTheMainThreadToTheDeviceThreadInOrderAndWhole) {
    AudioQueue queue(256);
    std::atomic<bool> done{false};
    std::vector<float> heard;
    std::thread device([&] {
        std::vector<float> chunk(2 * 64);
        while (!done.load()) {
            queue.Drain(chunk.data(), 64);
            heard.insert(heard.end(), chunk.begin(), chunk.end());
            std::this_thread::yield();
        }
    });
    int next = 1;
    for (int round = 0; round < 2000; ++round) {
        // Fewer than 200 plus 50 stays well below 1.5 * 256 = 384, where old frames would be
        // dropped.
        if (queue.QueuedFrames() < 200) {
            const auto frames = Numbered(next, 50);
            queue.Push(frames.data(), 50);
            next += 50;
        }
        std::this_thread::yield();
    }
    done = true;
    // Only after the join may this thread read `heard`, which the device thread fills without a
    // lock.
    device.join();

    // Silence may sit between pieces (underruns); the audio itself comes out whole, in order, once.
    float last = 0.0f;
    for (size_t i = 0; i + 1 < heard.size(); i += 2) {
        ASSERT_EQ(heard[i], heard[i + 1]) << "torn frame at " << i / 2;
        if (heard[i] == 0.0f) continue;
        // Strictly greater, so a repeated frame fails too.
        ASSERT_GT(heard[i], last) << "out of order at " << i / 2;
        last = heard[i];
    }
}

}  // namespace

#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace engine {

class Log;

// The fingers on the screen, frame by frame. A finger changes phase (Began, Ended, Canceled) at
// most once per frame, so a tap fed between two frames still reads as Began, then Ended; moves
// within a frame add up into one Moved.
class TouchTracker {
public:
    enum class Result { Applied, Wait, Ignored };

    // A finger coming down again this soon, this close to where the last one lifted, counts the taps.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapDistance = 50.0f;

    explicit TouchTracker(Log& log) : log_(&log) {}

    // Drops the fingers that ended last frame; the rest read Stationary until they move.
    void BeginFrame();
    // Wait: the finger already changed this frame; keep the event, in order, for the next frame.
    // `now` is unscaled time, for counting taps.
    Result Begin(int fingerId, Vector2 position, double now);
    Result Move(int fingerId, Vector2 position, double now);
    Result End(int fingerId, Vector2 position, double now);
    // The system took the finger (a call, the app going to the background); it stays where it was.
    Result Cancel(int fingerId);
    // Every finger gone at once, with no Ended phase (Reset).
    void Clear();

    // Off: while one finger is down, other fingers are ignored until they lift.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
    bool MultiTouchEnabled() const { return multiTouch_; }

    int Count() const { return static_cast<int>(fingers_.size()); }
    // In the order the fingers went down; null outside 0..Count()-1.
    const Touch* Get(int index) const;
    // The finger that went down while no other was; it drives the simulated pointer. Still there in the
    // frame it ends, null after.
    const Touch* Primary() const;

private:
    struct Finger {
        Touch touch;
        bool changed = false;
    };
    Finger* Find(int fingerId);
    Result Finish(int fingerId, Vector2 position, TouchPhase phase, double now);
    bool IsIgnored(int fingerId) const;

    Log* log_;
    std::vector<Finger> fingers_;
    std::vector<int> ignored_;
    bool multiTouch_ = true;
    bool hasPrimary_ = false;
    int primaryId_ = 0;
    bool hasLastTap_ = false;
    Vector2 lastTapPosition_;
    double lastTapTime_ = 0.0;
    int lastTapCount_ = 0;
};

}  // namespace engine

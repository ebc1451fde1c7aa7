/*
 * Keeps the list of fingers on the screen and gives each a phase for the frame. BeginFrame drops
 * finished fingers and resets the rest, then the event calls change them. The changed flag makes
 * further events for a finger wait once it went down or lifted in this frame, so the caller must
 * feed a waiting event again after the next BeginFrame. Ids in ignored_ have their events dropped
 * until they lift.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void TouchTracker::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    // Checked after the erase, so the primary finger is still found in the frame it ends and is
    // released at the start of the next.
    if (hasPrimary_ && !Find(primaryId_)) hasPrimary_ = false;
    for (Finger& f : fingers_) {
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = Vector2::Zero();
        f.changed = false;
    }
}

TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    for (Finger& f : fingers_) {
        if (f.touch.fingerId == fingerId) return &f;
    }
    return nullptr;
}

bool TouchTracker::IsIgnored(int fingerId) const {
    return std::find(ignored_.begin(), ignored_.end(), fingerId) != ignored_.end();
}

TouchTracker::Result TouchTracker::Begin(int fingerId, Vector2 position, double now) {
    if (IsIgnored(fingerId)) return Result::Ignored;
    // Begin calls Move only for a known finger and Move calls Begin only for an unknown one, so
    // the two cannot call each other endlessly.
    if (Finger* f = Find(fingerId)) {
        if (f->changed) return Result::Wait;
        // A lost lift on the device side; keeping the finger keeps the drag it is part of.
        log_->Warning("Touch " + std::to_string(fingerId) + " began while already down; read as a move");
        return Move(fingerId, position, now);
    }
    if (!multiTouch_ && !fingers_.empty()) {
        // Remembered so that its moves are ignored too; Finish removes the id on the lift.
        ignored_.push_back(fingerId);
        return Result::Ignored;
    }
    Finger f;
    f.touch.fingerId = fingerId;
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    f.changed = true;
    // With the last lift at 10.0 s and a tapCount of 1, a touch at 10.3 s and 20 pixels away gets
    // 2; at 10.6 s it gets 1.
    bool again = hasLastTap_ && now - lastTapTime_ <= kMultiTapSeconds &&
                 Vector2::Distance(position, lastTapPosition_) <= kMultiTapDistance;
    f.touch.tapCount = again ? lastTapCount_ + 1 : 1;
    fingers_.push_back(f);
    if (!hasPrimary_) {
        hasPrimary_ = true;
        primaryId_ = fingerId;
    }
    return Result::Applied;
}

TouchTracker::Result TouchTracker::Move(int fingerId, Vector2 position, double now) {
    if (IsIgnored(fingerId)) return Result::Ignored;
    Finger* f = Find(fingerId);
    if (!f) {
        log_->Warning("Touch " + std::to_string(fingerId) + " moved without beginning; read as a new touch");
        return Begin(fingerId, position, now);
    }
    if (f->changed) return Result::Wait;
    if (position == f->touch.position) return Result::Applied;
    // Adds up across moves: from x 10 to 14 to 20 in one frame gives a delta of 10, not 6.
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    f->touch.phase = TouchPhase::Moved;
    return Result::Applied;
}

TouchTracker::Result TouchTracker::End(int fingerId, Vector2 position, double now) {
    return Finish(fingerId, position, TouchPhase::Ended, now);
}

TouchTracker::Result TouchTracker::Cancel(int fingerId) {
    Finger* f = Find(fingerId);
    // The finger's own position adds no movement, and the time 0.0 goes unused because only Ended
    // records a tap.
    return Finish(fingerId, f ? f->touch.position : Vector2::Zero(), TouchPhase::Canceled, 0.0);
}

TouchTracker::Result TouchTracker::Finish(int fingerId, Vector2 position, TouchPhase phase, double now) {
    if (IsIgnored(fingerId)) {
        std::erase(ignored_, fingerId);
        return Result::Ignored;
    }
    Finger* f = Find(fingerId);
    if (!f) {
        log_->Warning("Touch " + std::to_string(fingerId) + " lifted without beginning; ignored");
        return Result::Ignored;
    }
    if (f->changed) return Result::Wait;
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    f->touch.phase = phase;
    f->changed = true;
    // A cancelled finger was no tap.
    if (phase == TouchPhase::Ended) {
        hasLastTap_ = true;
        lastTapPosition_ = position;
        lastTapTime_ = now;
        lastTapCount_ = f->touch.tapCount;
    }
    return Result::Applied;
}

void TouchTracker::Clear() {
    fingers_.clear();
    ignored_.clear();
    hasPrimary_ = false;
    hasLastTap_ = false;
}

const Touch* TouchTracker::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    // Points into the vector, so it is good only until fingers are added or removed.
    return &fingers_[static_cast<size_t>(index)].touch;
}

const Touch* TouchTracker::Primary() const {
    if (!hasPrimary_) return nullptr;
    for (const Finger& f : fingers_) {
        if (f.touch.fingerId == primaryId_) return &f.touch;
    }
    return nullptr;
}

}  // namespace engine

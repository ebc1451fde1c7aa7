#pragma once

namespace engine {

// A key or button across frames: held, went down this frame, went up this frame.
// It changes at most once per frame, so a press and release fed between two frames read as
// down in the first frame and up in the next: a quick tap is never lost.
class ButtonState {
public:
    // Start of a frame: last frame's down/up flags go.
    void BeginFrame() { down_ = up_ = changed_ = false; }
    // False when the button already changed this frame; the caller keeps the event, in order, for the next.
    bool Apply(bool pressed);
    // Released without an up edge (Reset, a lost device).
    void Clear() { held_ = down_ = up_ = changed_ = false; }

    bool Held() const { return held_; }
    bool Down() const { return down_; }
    bool Up() const { return up_; }
    // Held at the end of the previous frame.
    bool HeldBefore() const { return (held_ && !down_) || up_; }

private:
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    bool changed_ = false;
};

}  // namespace engine

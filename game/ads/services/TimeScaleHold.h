#pragma once

namespace engine {
class GameClock;
}

namespace game {

// A screen over the game that may slow it while it shows (the rating prompt, the publisher's
// dialogues) and gives back the time scale it found when it goes. Another owner's change made
// meanwhile stands: a pause screen, a finished level or a second prompt that opened and closed over
// this one set the clock for their own reasons, and putting back a stale value would undo them.
class TimeScaleHold {
  public:
    // Remembers the time scale and lowers it to `cap` when it is higher. A second Begin is ignored.
    void Begin(engine::GameClock& clock, float cap);
    // Puts back the time scale found by Begin unless the clock no longer reads what Begin left.
    // Does nothing without a Begin, or the second time.
    void End(engine::GameClock& clock);
    bool Held() const { return held_; }
    float Found() const { return found_; }

  private:
    bool held_ = false;
    float found_ = 1.0f;
    float left_ = 1.0f;
};

}  // namespace game

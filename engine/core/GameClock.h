#pragma once

#include <cstdint>

namespace engine {

// The game clock: scaled game time, unscaled time, the fixed step and the frame count.
// Inside a fixed step, Time() and DeltaTime() read the fixed-step values, as physics code expects.
class GameClock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.3333333f;

    float Time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double TimeAsDouble() const { return inFixedStep_ ? fixedTime_ : time_; }
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    double FixedTime() const { return fixedTime_; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    double UnscaledTimeAsDouble() const { return unscaledTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }
    // Between the start and the end of the runtime's frame function.
    bool InFrame() const { return inFrame_; }

    // Negative scales are refused (kept at 0); 0 stops game time, fixed steps and game-time delays.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float dt) {
        if (dt > 0.0001f) fixedDeltaTime_ = dt;
    }

    // Driven by the runtime's frame function.
    void BeginFrame(float realDelta);
    // True while another fixed step is due this frame; advances fixed time by one step.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }
    void EndFrame() {
        ++frameCount_;
        inFrame_ = false;
    }

private:
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool inFrame_ = false;
};

}  // namespace engine

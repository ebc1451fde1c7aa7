#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "packages/tween/EaseType.h"
#include "packages/tween/TweenArgs.h"

namespace engine {
class Graphic;
class SceneObject;
}  // namespace engine

namespace tween {

enum class LoopType { none = 0, loop = 1, pingPong = 2 };

// One running tween: a behaviour on the object it animates, started by the functions below and
// removed by itself when its last run ends (or by Stop).
//
// Keys every tween reads (letter case ignored, unknown keys ignored):
//   "time"        seconds per run (default 1); "speed" instead: units (or degrees) per second
//   "startdelay"  seconds before the first run
//   "loopdelay"   seconds before every restart ("loop"), before every new forward run ("pingPong"),
//                 and with "enableloopenddelay" true also before each backward run
//   "looptype"    "none" (default), "loop" or "pingPong", or their numbers 0, 1, 2
//   "easetype"    a curve's name or number (default easeOutExpo); punch and shake ignore it
//   "islocal"     moves and rotations relative to the parent (default false: world)
//   "ignoretimescale"  run on unscaled time (menus shown while the game clock stands still)
//   "onstart", "oncomplete"  names of messages sent to "onstarttarget"/"oncompletetarget" (default
//                 the animated object) with "onstartparams"/"oncompleteparams", when each run starts
//                 and ends; every run of a looping tween calls both, each direction of a ping-pong is a run
//   "onupdate"    value tweens: a function taking each value, or the name of a message sent to
//                 "onupdatetarget" with the number (float values only)
class Tween : public engine::Behaviour {
  public:
    enum class Kind {
        MoveTo, MoveFrom, ScaleTo, ScaleFrom, RotateTo, RotateFrom, LookTo, LookFrom,
        FadeTo, FadeFrom, ColorTo, ColorFrom,
        PunchPosition, PunchScale, PunchRotation, ShakePosition, ShakeScale, ShakeRotation,
        Value,
    };

    // Set up by the starters; not for direct use.
    void Configure(Kind kind, Args args);

    Kind GetKind() const { return kind_; }
    const Args& GetArgs() const { return args_; }
    float Duration() const { return duration_; }
    bool IsRunning() const { return phase_ == Phase::Running; }
    // Runs started so far.
    int Runs() const { return runs_; }

    void Update() override;

    // Moves the tween on by `seconds` (its own clock: scaled or unscaled); Update calls it each frame.
    void Advance(float seconds);
    // Ends the tween without calling its handlers; the component goes at the end of the frame.
    void Kill();

  private:
    enum class Phase { Waiting, Running, Done };
    enum class ValueKind { Float, Vector2, Vector3, Color };

    void BeginRun();
    void EndRun();
    void Capture();
    void ApplyAt(float t);
    void Send(const char* nameKey, const char* targetKey, const char* paramsKey);
    void SendUpdate(const Value& value);
    std::vector<engine::Graphic*> Graphics() const;
    engine::Vector3 ReadVector() const;
    void WriteVector(const engine::Vector3& v);

    Kind kind_ = Kind::Value;
    Args args_;
    Phase phase_ = Phase::Waiting;
    float wait_ = 0.0f;
    float elapsed_ = 0.0f;
    float duration_ = 1.0f;
    float loopDelay_ = 0.0f;
    bool loopEndDelay_ = false;
    LoopType loop_ = LoopType::none;
    EaseType ease_ = EaseType::easeOutExpo;
    bool local_ = false;
    bool unscaled_ = false;
    bool reverse_ = false;
    bool captured_ = false;
    int runs_ = 0;
    ValueKind valueKind_ = ValueKind::Float;
    engine::Vector4 from_, to_;
    engine::Quaternion fromRotation_, toRotation_;
    std::minstd_rand random_;
};

// Starters: each adds a Tween to `target` and returns it (nullptr when a needed key is missing, with
// a warning). "To" animates from the current value to the given one, "From" jumps to the given value
// when the first run starts and animates back to the value the object had.
Tween* MoveTo(engine::SceneObject& target, Args args);      // "position"
Tween* MoveFrom(engine::SceneObject& target, Args args);
Tween* ScaleTo(engine::SceneObject& target, Args args);     // "scale"
Tween* ScaleFrom(engine::SceneObject& target, Args args);
Tween* RotateTo(engine::SceneObject& target, Args args);    // "rotation", Euler degrees, shortest way
Tween* RotateFrom(engine::SceneObject& target, Args args);
Tween* LookTo(engine::SceneObject& target, Args args);      // "looktarget", a point
Tween* LookFrom(engine::SceneObject& target, Args args);
// The UI graphics of the object and its children: "alpha" 0..1, or "color".
Tween* FadeTo(engine::SceneObject& target, Args args);
Tween* FadeFrom(engine::SceneObject& target, Args args);
Tween* ColorTo(engine::SceneObject& target, Args args);
Tween* ColorFrom(engine::SceneObject& target, Args args);
// "amount": a swing out by up to that much that comes back to rest (punch), or a random shake that
// dies down to rest (shake). Rotation amounts are degrees.
Tween* PunchPosition(engine::SceneObject& target, Args args);
Tween* PunchScale(engine::SceneObject& target, Args args);
Tween* PunchRotation(engine::SceneObject& target, Args args);
Tween* ShakePosition(engine::SceneObject& target, Args args);
Tween* ShakeScale(engine::SceneObject& target, Args args);
Tween* ShakeRotation(engine::SceneObject& target, Args args);
// "from" and "to" (numbers, Vector2, Vector3 or colours, both of one kind) handed to "onupdate".
Tween* ValueTo(engine::SceneObject& target, Args args);

// Removes every tween on the object (and on its children when asked), without calling handlers.
void Stop(engine::SceneObject& target, bool includeChildren = false);
// Tweens on the object that have not ended.
int Count(const engine::SceneObject& target);

}  // namespace tween

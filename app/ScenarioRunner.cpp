/*
 * Plays a scenario script against the running game, a batch of actions before each frame.
 * BeforeFrame starts actions in script order until one has to wait. Start logs an action once,
 * then hands waits to WaitOver and the rest to Perform, which passes the checks on to Expect.
 * Checks read the scene objects, the key-value store and the log lines that LogCapture has kept
 * since construction. A failed check is counted and logged by Fail, and the script carries on.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/input/Input.h"
#include "engine/log/LogSink.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScreen.h"
#include "packages/vehicle/CarController.h"

namespace app {

namespace {

using Kind = ScenarioScript::Kind;
using Compare = ScenarioScript::Compare;

// LogCapture filters on this prefix, so every line the runner logs must start with it; otherwise a
// log check could find its own echoed text.
constexpr std::string_view kPrefix = "[scenario] ";
// Game time is summed from float steps; this keeps "wait 1" from needing a 61st frame.
constexpr double kTimeSlack = 1e-6;

// The tolerance widens only Equal and NotEqual; the orderings are exact. With a tolerance of
// 0.001, 50.0005 against 50 holds for Equal and for Greater alike.
template <class T>
bool Holds(T got, Compare compare, T want, T tolerance) {
    switch (compare) {
        case Compare::Equal:
            return std::abs(got - want) <= tolerance;
        case Compare::NotEqual:
            return std::abs(got - want) > tolerance;
        case Compare::Less:
            return got < want;
        case Compare::LessOrEqual:
            return got <= want;
        case Compare::Greater:
            return got > want;
        case Compare::GreaterOrEqual:
            return got >= want;
    }
    return false;
}

// For messages only: six significant digits, so 1234567 shows as 1.23457e+06 although the
// comparison used the full value.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Quote(std::string_view text) {
    return "'" + std::string(text) + "'";
}

}  // namespace

// Keeps what the game logs, so `expect logged` can look back to the start of the run. The
// runner's own lines are left out: each one echoes the text it is looking for.
class ScenarioRunner::LogCapture : public engine::LogSink {
  public:
    void Write(const engine::LogEntry& entry) override {
        // rfind from position 0 can match only at the start, so this is a prefix test; a line with
        // the prefix further in is kept.
        if (entry.message.rfind(kPrefix, 0) != 0) lines_.push_back(entry.message);
    }
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    int64_t Count(std::string_view fragment) const {
        int64_t count = 0;
        for (const std::string& line : lines_)
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }

  private:
    std::vector<std::string> lines_;
};

// The runtime and its input are held by reference, so the runtime must outlive the runner, whose
// destructor still reaches its log.
ScenarioRunner::ScenarioRunner(engine::Runtime& runtime, ScenarioScript script)
    : runtime_(runtime),
      input_(runtime.Process<engine::Input>()),
      script_(std::move(script)),
      capture_(std::make_shared<LogCapture>()) {
    runtime_.GetLog().AddSink(capture_);
}

ScenarioRunner::~ScenarioRunner() {
    runtime_.GetLog().RemoveSink(capture_.get());
}

// True asks for a frame, false ends the run. For press, wait-frames 1, release: the first call
// presses and stops at the wait, a frame runs with the key down, and the next call finds the wait
// over and releases it.
bool ScenarioRunner::BeforeFrame() {
    if (finished_) return false;
    // A tap's press was seen by the frame that just ran.
    for (engine::KeyCode key : tapped_) input_.ReleaseKey(key);
    tapped_.clear();
    // Tested after the releases above, so a tap that ends the script is still let go.
    if (lastFrame_) {
        finished_ = true;
        return false;
    }

    const std::vector<Action>& actions = script_.Actions();
    while (next_ < actions.size()) {
        const Action& action = actions[next_];
        // next_ stays on the waiting action, so the next call hands the same one to Start again.
        if (!Start(action)) return true;
        ++next_;
        // Unlike running out of actions, quitting grants no further frame, so input set just
        // before it is seen by none.
        if (action.kind == Kind::Quit) {
            finished_ = true;
            return false;
        }
    }
    // The script has run out; one more frame lets the game react to the last actions before the
    // next call ends the run.
    lastFrame_ = true;
    return true;
}

// True once the action is done and the script may move on. waiting_ tells the first call for a
// wait from the later ones: only the first logs the line and fixes the target.
bool ScenarioRunner::Start(const Action& action) {
    if (!waiting_) {
        runtime_.GetLog().Info(std::string(kPrefix) + "line " + std::to_string(action.line) + ": " +
                               action.source);
        const engine::GameClock& clock = runtime_.Clock();
        waitStartedReal_ = clock.UnscaledTimeAsDouble();
        waitWarned_ = false;
        switch (action.kind) {
            case Kind::Wait:
                // Targets are absolute: "wait 2" started at game time 3.5 ends at 5.5, however
                // many frames that takes.
                waitUntil_ = clock.TimeAsDouble() + action.number;
                break;
            case Kind::WaitReal:
                waitUntil_ = clock.UnscaledTimeAsDouble() + action.number;
                break;
            case Kind::WaitFrames:
                waitUntilFrame_ = clock.FrameCount() + static_cast<int64_t>(action.number);
                break;
            case Kind::WaitLogged:
                // A limit, not a length: the wait ends as soon as the line turns up. The number is
                // in seconds of real time, whatever the game clock does.
                waitDeadline_ = std::chrono::steady_clock::now() +
                                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(action.number));
                break;
            default:
                Perform(action);
                return true;
        }
        waiting_ = true;
    }
    // Also tested on the call that starts the wait, so a wait of 0 or a line that was logged
    // earlier costs no frame.
    if (!WaitOver(action)) return false;
    waiting_ = false;
    return true;
}

bool ScenarioRunner::WaitOver(const Action& action) {
    const engine::GameClock& clock = runtime_.Clock();
    switch (action.kind) {
        case Kind::Wait: {
            if (clock.TimeAsDouble() + kTimeSlack >= waitUntil_) return true;
            // A screen that holds the clock at scale 0 would keep this wait going for ever, silently.
            const double real = clock.UnscaledTimeAsDouble() - waitStartedReal_;
            // Warns once per wait, as Start resets the flag; the wait itself goes on.
            if (!waitWarned_ && real >= kSlowWaitWarningSeconds) {
                waitWarned_ = true;
                runtime_.GetLog().Warning(std::string(kPrefix) + "line " + std::to_string(action.line) +
                                          ": '" + action.source +
                                          "' counts game time and has not ended after " + Number(real) +
                                          " s of unscaled time (time scale " + Number(clock.TimeScale()) +
                                          "); use wait-real or wait-frames while a screen holds the clock");
            }
            return false;
        }
        case Kind::WaitReal:
            return clock.UnscaledTimeAsDouble() + kTimeSlack >= waitUntil_;
        case Kind::WaitFrames:
            return clock.FrameCount() >= waitUntilFrame_;
        case Kind::WaitLogged: {
            // Network replies take wall-clock time, which scenario frames do not wait for.
            if (capture_->Contains(action.text)) return true;
            // Looked at only after the search, so a line that has arrived wins even when the time
            // is up. A timeout counts as a failure, yet returns true so that the script continues.
            if (std::chrono::steady_clock::now() >= waitDeadline_) {
                Fail(action, "a logged line containing " + Quote(action.text) + " within " + Number(action.number) +
                                 " s", "none");
                return true;
            }
            // A fast run has no pacing sleep of its own; this one keeps it from racing through
            // frames while the line is awaited.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        }
        default:
            return true;
    }
}

// Carries out the actions that finish at once. Kinds without a case go on to Expect, which ignores
// those it does not know either, so a new kind needs a case in one of the two.
void ScenarioRunner::Perform(const Action& a) {
    switch (a.kind) {
        case Kind::Press:
            input_.PressKey(a.key);
            break;
        case Kind::Release:
            input_.ReleaseKey(a.key);
            break;
        case Kind::Tap:
            input_.PressKey(a.key);
            // BeforeFrame releases it on its next call, so the key is held for one frame.
            tapped_.push_back(a.key);
            break;
        case Kind::Button:
            input_.SetVirtualButton(a.name, a.flag);
            break;
        case Kind::Axis:
            input_.SetAxisValue(a.name, static_cast<float>(a.number));
            break;
        case Kind::AxisClear:
            input_.ClearForcedAxis(a.name);
            break;
        case Kind::Touch: {
            // For a touch the number is the finger: "touch 0 10 20 begin" puts finger 0 down at
            // (10, 20).
            const int finger = static_cast<int>(a.number);
            const engine::Vector2 at(a.x, a.y);
            if (a.phase == ScenarioScript::TouchPhase::Begin)
                input_.TouchBegin(finger, at);
            else if (a.phase == ScenarioScript::TouchPhase::Move)
                input_.TouchMove(finger, at);
            else
                input_.TouchEnd(finger, at);
            break;
        }
        case Kind::Tilt:
            input_.SetAcceleration(engine::Vector3(a.x, a.y, a.z));
            break;
        case Kind::Click: {
            engine::SceneObject* object = runtime_.Find(a.name);
            // An object may carry either control; the button is used if both are there. The chain
            // below clicks only once the object and a control are known to exist, and a false
            // Click means not interactable.
            auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
            auto* toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
            const std::string expected = "an active button or toggle " + Quote(a.name);
            if (!object)
                Fail(a, expected, "no active object of that name");
            else if (!button && !toggle)
                Fail(a, expected, "an object with neither");
            else if (!(button ? button->Click() : toggle->Click()))
                Fail(a, expected, "one that is not interactable");
            break;
        }
        case Kind::TapAt:
            // Empty screen is a fair place to tap; only say that nothing took it. The developer
            // panels take their clicks in their next pass, so a tap on one of theirs counts too.
            if (!engine::EventSystem::Of(runtime_).Click(engine::Vector2(a.x, a.y)) &&
                !DeveloperGuiTakes(a.x, a.y))
                runtime_.GetLog().Info(std::string(kPrefix) + "line " + std::to_string(a.line) +
                                       ": nothing took the tap");
            break;
        case Kind::Set: {
            engine::KeyValueStore& store = runtime_.Store();
            // The kind stored matters later: a number set as a float does not satisfy an ExpectInt
            // check on the same key.
            if (a.type == ScenarioScript::ValueType::Int)
                store.SetInt(a.name, static_cast<int>(a.number));
            else if (a.type == ScenarioScript::ValueType::Float)
                store.SetFloat(a.name, static_cast<float>(a.number));
            else
                store.SetString(a.name, a.text);
            break;
        }
        case Kind::Unset:
            runtime_.Store().DeleteKey(a.name);
            break;
        case Kind::Clock: {
            engine::PlatformServices& platform = runtime_.Platform();
            // The number is in hours and adds to the offset already there: steps of 2 and then 3
            // leave the clock 18000 s further on.
            platform.SetClockOffsetSeconds(platform.ClockOffsetSeconds() + a.number * 3600.0);
            break;
        }
        case Kind::Type: {
            // Control has already reported a missing object or field, so null needs no second
            // failure here.
            auto* field = Control<engine::InputField>(a, "an input field");
            if (field && !field->EnterText(a.text))
                Fail(a, "an input field " + Quote(a.name) + " to type into", "one that is not interactable");
            break;
        }
        case Kind::Select: {
            auto* dropdown = Control<engine::Dropdown>(a, "a drop-down");
            const int option = static_cast<int>(a.number);
            if (!dropdown) break;
            // With three options, 2 is the last that can be picked and 3 fails.
            const int count = static_cast<int>(dropdown->Options().size());
            if (!dropdown->IsInteractable())
                Fail(a, "a drop-down " + Quote(a.name) + " to pick from", "one that is not interactable");
            else if (option >= count)
                Fail(a, "option " + std::to_string(option) + " of " + Quote(a.name),
                     std::to_string(count) + " option(s), numbered from 0");
            else
                dropdown->SetValue(option);
            break;
        }
        case Kind::Drag: {
            auto* slider = Control<engine::Slider>(a, "a slider");
            if (!slider) break;
            // The script stands in for a player, who could not move such a slider, so this fails
            // instead of setting the value from code.
            if (!slider->IsInteractable())
                Fail(a, "a slider " + Quote(a.name) + " to drag", "one that is not interactable");
            else
                // A finger cannot drag past the ends, so the value stops there as SetValue keeps it.
                slider->SetValue(static_cast<float>(a.number));
            break;
        }
        case Kind::Mouse:
            input_.MoveMouse(engine::Vector2(a.x, a.y));
            break;
        case Kind::Scroll:
            input_.Scroll(engine::Vector2(a.x, a.y));
            break;
        case Kind::TypeText:
            input_.AppendText(a.text);
            break;
        case Kind::Capture: {
            std::string error;
            // Without a window this only warns, so the same script can pass headless; a capture
            // that was tried and went wrong does count as a failure.
            if (!frameCapture_)
                runtime_.GetLog().Warning(std::string(kPrefix) + "line " + std::to_string(a.line) +
                                          ": capture needs a window; nothing was captured");
            else if (frameCapture_(a.text, error))
                runtime_.GetLog().Info(std::string(kPrefix) + "line " + std::to_string(a.line) +
                                       ": captured the frame to " + a.text);
            else
                Fail(a, "the frame written to " + a.text, error);
            break;
        }
        case Kind::Load:
            // An unknown name becomes a failed script line and never reaches LoadScene.
            if (runtime_.Scenes().IsRegistered(a.name))
                runtime_.Scenes().LoadScene(a.name);
            else
                Fail(a, "a registered scene", Quote(a.name));
            break;
        case Kind::Log:
            // The prefix keeps this text out of LogCapture, so a script cannot satisfy its own log
            // checks with it.
            runtime_.GetLog().Info(std::string(kPrefix) + a.text);
            break;
        // BeforeFrame acts on it once Start returns; the empty case keeps it from falling through
        // to Expect.
        case Kind::Quit:
            break;
        default:
            Expect(a);
            break;
    }
}

// Compares one claim with the game as it stands between frames: what the last frame left, plus
// what earlier actions have done since. A claim that holds logs nothing more.
void ScenarioRunner::Expect(const Action& a) {
    engine::KeyValueStore& store = runtime_.Store();
    const std::string what = ScenarioScript::CompareSymbol(a.compare);
    switch (a.kind) {
        case Kind::ExpectScene: {
            // The wanted name is first turned into its registered spelling. A name that is not
            // registered is compared as written.
            const std::string& active = runtime_.ActiveScene().Name();
            // Scene names ignore letter case wherever the game looks them up.
            if (active != runtime_.Scenes().CanonicalName(a.name).value_or(a.name))
                Fail(a, "scene " + Quote(a.name), Quote(active));
            break;
        }
        case Kind::ExpectKey:
            if (store.HasKey(a.name) != a.flag)
                Fail(a, "key " + Quote(a.name) + (a.flag ? " present" : " absent"),
                     a.flag ? "absent" : "present");
            break;
        case Kind::ExpectInt: {
            // A missing key, or one holding another kind, reads as the default: two defaults tell.
            const int got = store.GetInt(a.name, 0);
            const std::string expected = "int " + a.name + " " + what + " " + Number(a.number);
            // A stored 5 reads as 5 both times, while a missing key reads as 0 and then 1; the
            // difference gives it away, even when the wanted value is 0.
            if (got != store.GetInt(a.name, 1))
                Fail(a, expected, "no int stored");
            else if (!Holds<double>(got, a.compare, a.number, 0.0))
                Fail(a, expected, std::to_string(got));
            break;
        }
        // Uses the same two-default probe as the int check. The tolerance grows with the wanted
        // value: 0.00001 up to 1, and 0.005 for 500.
        case Kind::ExpectFloat: {
            const float got = store.GetFloat(a.name, 0.0f);
            const std::string expected = "float " + a.name + " " + what + " " + Number(a.number);
            // Stored floats are single precision; equality allows their rounding.
            const double tolerance = 1e-5 * std::max(1.0, std::abs(a.number));
            if (got != store.GetFloat(a.name, 1.0f))
                Fail(a, expected, "no float stored");
            else if (!Holds<double>(got, a.compare, a.number, tolerance))
                Fail(a, expected, Number(got));
            break;
        }
        case Kind::ExpectString: {
            // Two different defaults again, so a stored "a" or an empty string is still recognised
            // as stored.
            const std::string got = store.GetString(a.name, "a");
            const std::string expected = "string " + a.name + " == " + Quote(a.text);
            if (got != store.GetString(a.name, "b"))
                Fail(a, expected, "no string stored");
            else if (got != a.text)
                Fail(a, expected, Quote(got));
            break;
        }
        case Kind::ExpectObject: {
            using State = ScenarioScript::ObjectState;
            // Find sees active objects only, so one that just FindAny turns up must be inactive.
            State state = runtime_.Find(a.name) ? State::Active
                          : FindAny(a.name)     ? State::Inactive
                                                : State::Absent;
            // Indexed by the enum's value, so the order must stay that of ObjectState.
            static constexpr const char* kNames[] = {"active", "inactive", "absent"};
            if (state != a.state)
                Fail(a, "object " + Quote(a.name) + " " + kNames[static_cast<int>(a.state)],
                     kNames[static_cast<int>(state)]);
            break;
        }
        case Kind::ExpectText: {
            engine::SceneObject* object = runtime_.Find(a.name);
            engine::Text* text = nullptr;
            // A button's caption sits on a child; reading it through the button keeps scripts short.
            if (object) text = object->GetComponent<engine::Text>();
            if (object && !text) text = object->GetComponentInChildren<engine::Text>();
            const std::string expected = "text " + Quote(a.text) + " on " + Quote(a.name);
            if (!object)
                Fail(a, expected, "no active object of that name");
            else if (!text)
                Fail(a, expected, "no Text on it");
            else if (text->GetText() != a.text)
                Fail(a, expected, Quote(text->GetText()));
            break;
        }
        case Kind::ExpectLogged:
            if (!capture_->Contains(a.text)) Fail(a, "a logged line containing " + Quote(a.text), "none");
            break;
        case Kind::ExpectLoggedCount: {
            const int64_t count = capture_->Count(a.text);
            if (!Holds<double>(static_cast<double>(count), a.compare, a.number, 0.0))
                Fail(a, "lines containing " + Quote(a.text) + " " + what + " " + Number(a.number),
                     std::to_string(count));
            break;
        }
        case Kind::ExpectNotLogged: {
            // Counted instead of merely searched for, so the message can say how many lines
            // matched.
            const int64_t count = capture_->Count(a.text);
            if (count > 0) Fail(a, "no logged line containing " + Quote(a.text), std::to_string(count));
            break;
        }
        case Kind::ExpectSpeed: {
            engine::SceneObject* object = runtime_.Find(a.name);
            vehicle::CarController* car = nullptr;
            // The controller may sit on a child, so the object itself is tried first and then its
            // children.
            if (object) car = object->GetComponent<vehicle::CarController>();
            if (object && !car) car = object->GetComponentInChildren<vehicle::CarController>();
            const std::string expected =
                "speed of " + Quote(a.name) + " " + what + " " + Number(a.number) + " km/h";
            // The 0.001 km/h tolerance below helps equality only: 49.9995 passes as equal to 50
            // but not as at least 50.
            if (!object)
                Fail(a, expected, "no active object of that name");
            else if (!car)
                Fail(a, expected, "no CarController on it");
            else if (!Holds<double>(car->Speed(), a.compare, a.number, 1e-3))
                Fail(a, expected, Number(car->Speed()));
            break;
        }
        default:
            break;
    }
}

// Only counts and logs; it neither throws nor stops the script, so callers must leave the failed
// action themselves.
void ScenarioRunner::Fail(const Action& action, const std::string& expected, const std::string& got) {
    ++failures_;
    runtime_.GetLog().Error(std::string(kPrefix) + "line " + std::to_string(action.line) + ": expected " +
                            expected + ", got " + got);
}

// Finds the active object named by the action and the T on it. Either miss is reported here and
// gives null, so callers only test the pointer. Children are not searched, and whether the control
// is interactable is left to the caller.
template <class T>
T* ScenarioRunner::Control(const Action& a, const std::string& what) {
    engine::SceneObject* object = runtime_.Find(a.name);
    T* control = object ? object->GetComponent<T>() : nullptr;
    if (!object)
        Fail(a, what + " " + Quote(a.name), "no active object of that name");
    else if (!control)
        Fail(a, what + " " + Quote(a.name), "an object without one");
    return control;
}

bool ScenarioRunner::DeveloperGuiTakes(float x, float y) const {
    engine::ImmediateGui& gui = runtime_.Process<engine::ImmediateGui>();
    // The panels must have been drawn in this frame or the one before: at frame 100 a last pass at
    // 99 counts, while one at 98 means they are no longer showing.
    if (gui.LastPassFrame() < runtime_.Clock().FrameCount() - 1) return false;
    // The panels measure from the top-left corner.
    const float height = engine::UiScreen::Of(runtime_).Size().y;
    // Script positions measure y from the bottom, so it is flipped: 700 on a screen 720 high is 20
    // from the top.
    return gui.TakesClickAt(engine::Vector2(x, height - y));
}

// Finds an object by exact name whether or not it is active, skipping destroyed ones. The active
// scene is searched before the persistent one, and null means neither has it.
engine::SceneObject* ScenarioRunner::FindAny(const std::string& name) const {
    engine::SceneObject* found = nullptr;
    auto match = [&](engine::SceneObject& object) {
        // The visit goes on after a match, so the test on found keeps the first one when names
        // repeat.
        if (!found && object.Name() == name && !object.IsDestroyed()) found = &object;
    };
    runtime_.Scenes().ActiveScene().ForEachObject(match);
    if (!found) runtime_.Scenes().PersistentScene().ForEachObject(match);
    return found;
}

}  // namespace app

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace app {

// A parsed scenario: timed actions and expectations, one per line of a plain-text file. Parsing
// checks everything that can be checked without a running game (commands, numbers, key names,
// operators), so a typo fails before the first frame instead of halfway through a run.
class ScenarioScript {
  public:
    enum class Kind {
        Wait,
        WaitFrames,
        WaitReal,
        Press,
        Release,
        Tap,
        Button,
        Axis,
        AxisClear,
        Touch,
        Tilt,
        Click,
        TapAt,
        Load,
        Log,
        ExpectScene,
        ExpectKey,
        ExpectInt,
        ExpectFloat,
        ExpectString,
        ExpectObject,
        ExpectText,
        ExpectLogged,
        ExpectSpeed,
        Quit,
    };
    enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    enum class TouchPhase { Begin, Move, End };
    enum class ObjectState { Active, Inactive, Absent };

    // One line. Only the fields its kind uses are set.
    struct Action {
        Kind kind = Kind::Quit;
        int line = 0;
        // The line as written, trimmed; the runner echoes it to the log.
        std::string source;
        // Object, scene, store key, button or axis name.
        std::string name;
        // Expected text, or the text to log.
        std::string text;
        engine::KeyCode key = engine::KeyCode::None;
        Compare compare = Compare::Equal;
        TouchPhase phase = TouchPhase::Begin;
        ObjectState state = ObjectState::Active;
        // Seconds, frames, axis value, finger id or expected number.
        double number = 0.0;
        bool flag = false;  // button down, store key present
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };

    // False with `error` naming the file or every bad line; `out` is left as it was then.
    static bool Load(const std::filesystem::path& file, ScenarioScript& out, std::string& error);
    // Every bad line is reported ("line 3: ...", joined by "; "), not only the first.
    static bool Parse(std::string_view text, ScenarioScript& out, std::string& error);

    const std::vector<Action>& Actions() const { return actions_; }
    static const char* CompareSymbol(Compare compare);

  private:
    std::vector<Action> actions_;
};

}  // namespace app

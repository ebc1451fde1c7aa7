#pragma once

#include <cstdint>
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
        // Until a line containing `text` is logged, at most `number` seconds of wall-clock time.
        WaitLogged,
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
        Set,
        Unset,
        Clock,
        Type,
        Select,
        Drag,
        Mouse,
        Scroll,
        TypeText,
        Capture,
        ExpectScene,
        ExpectKey,
        ExpectInt,
        ExpectFloat,
        ExpectString,
        ExpectObject,
        ExpectText,
        ExpectLogged,
        ExpectLoggedCount,
        ExpectNotLogged,
        ExpectSpeed,
        Quit,
    };
    enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    enum class TouchPhase { Begin, Move, End };
    enum class ObjectState { Active, Inactive, Absent };
    enum class ValueType { Int, Float, String };

    // A script file larger than this is refused before it is read: a recording of a long session
    // stays well below it, and no file can make the program run out of memory.
    static constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

    // One line. Only the fields its kind uses are set.
    struct Action {
        Kind kind = Kind::Quit;
        int line = 0;
        // The line as written, trimmed; the runner echoes it to the log.
        std::string source;
        // Object, scene, store key, button or axis name.
        std::string name;
        // Expected text, the text to log, type or store, or the file to capture to.
        std::string text;
        engine::KeyCode key = engine::KeyCode::None;
        Compare compare = Compare::Equal;
        TouchPhase phase = TouchPhase::Begin;
        ObjectState state = ObjectState::Active;
        ValueType type = ValueType::Int;
        // Seconds, hours, frames, axis value, finger id, option, slider value, expected number or
        // the int or float to store.
        double number = 0.0;
        bool flag = false;  // button down, store key present
        float x = 0.0f, y = 0.0f, z = 0.0f;
    };

    // False with `error` naming the file or every bad line; `out` is left as it was then. Only a
    // regular file of at most kMaxFileBytes is read (not a FIFO, a device or a folder).
    static bool Load(const std::filesystem::path& file, ScenarioScript& out, std::string& error);
    // Every bad line is reported ("line 3: ...", joined by "; "), not only the first.
    static bool Parse(std::string_view text, ScenarioScript& out, std::string& error);

    const std::vector<Action>& Actions() const { return actions_; }
    static const char* CompareSymbol(Compare compare);

  private:
    std::vector<Action> actions_;
};

}  // namespace app

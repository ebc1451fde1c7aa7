/*
 * Turns the text of a scenario into a list of actions, or into one message that names every bad
 * line. Load reads the file and hands its text to Parse, which cuts it into lines and gives each
 * command line to a fresh LineParser; that pulls words out of a Words reader and fills the fields
 * of one Action. The parsing steps report through strings: an empty string means success, anything
 * else is the problem to show. The caller's script is replaced after the whole text has proved
 * good, so a script with a bad line leaves it as it was. Object, scene and store names are taken
 * as written, while key names are resolved here.
 */
#include "app/ScenarioScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <charconv>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace app {

namespace {

using Action = ScenarioScript::Action;
using Kind = ScenarioScript::Kind;

// Carriage return counts as blank, so a file with CRLF line ends parses like one with plain
// newlines. Newline is not in the set because Parse has already split on it. The result is a view
// into the input and lives no longer than it does.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Reads one line word by word. A word may be written in double quotes to hold spaces.
class Words {
  public:
    // Keeps a view, not a copy, so the line must outlive this object. Next and Rest both consume
    // from the front of rest_, which makes the order of calls the order of words on the line.
    explicit Words(std::string_view line) : rest_(line) {}

    // nullopt at the end of the line. An unterminated quote takes the rest of the line and sets
    // BadQuote().
    std::optional<std::string> Next() {
        rest_ = Trim(rest_);
        if (rest_.empty()) return std::nullopt;
        // Quotes count only at the start of a word; in a"b the quote is an ordinary character.
        // Nothing can be escaped inside quotes, so a quoted word cannot hold a quote. A pair with
        // nothing between gives an empty word, not nullopt, which is why callers that need a real
        // key also test for empty.
        if (rest_.front() == '"') {
            size_t close = rest_.find('"', 1);
            if (close == std::string_view::npos) {
                badQuote_ = true;
                std::string word(rest_.substr(1));
                rest_ = {};
                return word;
            }
            // For "ab" c the closing quote is at index 3: the word is the 2 characters from index
            // 1, and the 4 characters up to and including that quote are dropped. No blank is
            // required after the closing quote.
            std::string word(rest_.substr(1, close - 1));
            rest_.remove_prefix(close + 1);
            return word;
        }
        size_t end = rest_.find_first_of(" \t");
        std::string word(rest_.substr(0, end));
        // The separator stays at the front of rest_; the next call trims it. substr accepts npos
        // as a length, so the last word needs no case of its own above, but as a start position it
        // would throw, hence the test here.
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end);
        return word;
    }

    // Everything left, trimmed; one pair of surrounding quotes is dropped so a value can be empty
    // or keep its outer spaces.
    std::string Rest() {
        std::string_view r = Trim(rest_);
        rest_ = {};
        // The size test keeps a lone quote character from counting as both the opening and the
        // closing one. Unlike Next, an unmatched quote is kept as text here and does not set
        // badQuote_.
        if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
        return std::string(r);
    }

    bool AtEnd() const { return Trim(rest_).empty(); }
    bool BadQuote() const { return badQuote_; }

  private:
    std::string_view rest_;
    bool badQuote_ = false;
};

// The whole word must be the number: "3s" stops early, so ptr is not at the end and it is refused.
// from_chars ignores the locale and takes no leading '+' or blank. It does accept "inf" and "nan",
// which the isfinite test turns away so later range checks can rely on ordinary comparisons.
std::optional<double> ParseNumber(const std::string& word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Same whole-word rule as ParseNumber. "2.5" and "3.0" stop at the dot and are refused, and a
// value too large for int comes back as an error instead of wrapping.
std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// CompareSymbol is the way back from the enum to the text; an operator added here needs a case
// there too.
std::optional<ScenarioScript::Compare> ParseCompare(const std::string& word) {
    using C = ScenarioScript::Compare;
    if (word == "==") return C::Equal;
    if (word == "!=") return C::NotEqual;
    if (word == "<") return C::Less;
    if (word == "<=") return C::LessOrEqual;
    if (word == ">") return C::Greater;
    if (word == ">=") return C::GreaterOrEqual;
    return std::nullopt;
}

// Far enough for any reward timer, near enough that the date stays a date.
constexpr double kMaxClockHours = 24.0 * 366.0 * 100.0;

bool EndsWithPng(std::string_view name) {
    // Without this test the subtraction below would wrap around for short names and substr would
    // throw.
    if (name.size() < 4) return false;
    std::string tail(name.substr(name.size() - 4));
    // tolower is undefined for negative values other than EOF, and char may be signed, so bytes of
    // a non-ASCII name go through unsigned char first.
    for (char& ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return tail == ".png";
}

// `text`'s escapes: \n is Return, \b is Backspace, \\ is a backslash; nullopt for any other.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps from the backslash to the character it escapes, so the pair is used up together:
        // two backslashes followed by n give one backslash and the letter n, not a Return. A
        // backslash at the very end has nothing to escape and is refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case 'n':
                out += '\n';
                break;
            case 'b':
                out += '\b';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Keeps a missing word apart from an empty one in messages: the first reads as nothing, the second
// as ''.
std::string Quoted(const std::optional<std::string>& word) {
    return word ? "'" + *word + "'" : "nothing";
}

// Parses the arguments of one command into `a`; returns the problem, or "" when the line is good.
class LineParser {
  public:
    // Writes straight into the caller's action, also when the line turns out bad, so the action
    // must be thrown away if Parse returns a problem. One instance serves one line.
    LineParser(std::string_view line, Action& a) : words_(line), a_(a) {}

    std::string Parse() {
        // Dereferenced below without a test, so the line must hold at least one word.
        // ScenarioScript::Parse ensures this by skipping blank lines first.
        std::optional<std::string> command = words_.Next();
        std::string problem = Command(*command);
        // An open quote swallows the rest of the line, so it explains any other complaint.
        return words_.BadQuote() ? "a quote is not closed" : problem;
    }

  private:
    // Each command sets the kind and the fields it uses. Commands with a fixed number of words
    // finish with End() so that extra words are an error; those that take free text finish with
    // Rest(), which uses up the line and leaves nothing to check.
    std::string Command(const std::string& c) {
        if (c == "wait") return Seconds(Kind::Wait, c);
        if (c == "wait-real") return Seconds(Kind::WaitReal, c);
        if (c == "wait-logged") {
            a_.kind = Kind::WaitLogged;
            auto w = words_.Next();
            auto s = w ? ParseNumber(*w) : std::nullopt;
            // Zero is refused here, while wait and wait-real accept it through Seconds.
            if (!s || *s <= 0) return "wait-logged needs a number of seconds > 0, got " + Quoted(w);
            a_.number = *s;
            a_.text = words_.Rest();
            return a_.text.empty() ? "wait-logged needs a text after its seconds" : "";
        }
        if (c == "wait-frames") {
            a_.kind = Kind::WaitFrames;
            auto w = words_.Next();
            // Read as an integer so that half a frame, as in "wait-frames 2.5", is an error and is
            // not rounded.
            auto n = w ? ParseInt(*w) : std::nullopt;
            if (!n || *n < 0) return "wait-frames needs a whole number of frames >= 0, got " + Quoted(w);
            a_.number = *n;
            return End();
        }
        if (c == "press") return Key(Kind::Press, c);
        if (c == "release") return Key(Kind::Release, c);
        if (c == "tap") return Key(Kind::Tap, c);
        if (c == "button") {
            a_.kind = Kind::Button;
            auto name = words_.Next();
            auto state = words_.Next();
            // Words come in order, so a missing name means a missing state as well, and the
            // message then says it got nothing.
            if (!name || !state || (*state != "down" && *state != "up"))
                return "button needs NAME down|up, got " + Quoted(state);
            a_.name = *name;
            a_.flag = *state == "down";
            return End();
        }
        if (c == "axis") {
            auto name = words_.Next();
            auto value = words_.Next();
            if (!name || !value) return "axis needs NAME VALUE or NAME clear";
            a_.name = *name;
            // Tested before the number, since "clear" shares the place of the value and selects a
            // different kind. In that case number is left untouched.
            if (*value == "clear") {
                a_.kind = Kind::AxisClear;
                return End();
            }
            a_.kind = Kind::Axis;
            auto number = ParseNumber(*value);
            if (!number) return "axis needs a number or 'clear', got '" + *value + "'";
            a_.number = *number;
            return End();
        }
        if (c == "touch") {
            a_.kind = Kind::Touch;
            auto id = words_.Next();
            auto finger = id ? ParseInt(*id) : std::nullopt;
            if (!finger || *finger < 0) return "touch needs a finger id >= 0, got " + Quoted(id);
            a_.number = *finger;
            // Point reads the two words after the id and returns its problem, so an empty string
            // lets the parse go on. The phase has to be read after it to match the order id, X, Y,
            // phase.
            if (std::string p = Point("touch"); !p.empty()) return p;
            auto phase = words_.Next();
            // An optional without a value equals none of these strings, so a missing phase ends in
            // the error branch without a separate test.
            if (phase == "begin")
                a_.phase = ScenarioScript::TouchPhase::Begin;
            else if (phase == "move")
                a_.phase = ScenarioScript::TouchPhase::Move;
            else if (phase == "end")
                a_.phase = ScenarioScript::TouchPhase::End;
            else
                return "touch needs begin|move|end after X Y, got " + Quoted(phase);
            return End();
        }
        if (c == "tilt") {
            a_.kind = Kind::Tilt;
            if (std::string p = Point("tilt"); !p.empty()) return p;
            // Z follows the two coordinates Point has taken. When it is missing or malformed,
            // Number has already left the message in problem_.
            auto z = Number("tilt", "Z");
            if (!z) return problem_;
            a_.z = static_cast<float>(*z);
            return End();
        }
        if (c == "tap-at") {
            a_.kind = Kind::TapAt;
            if (std::string p = Point("tap-at"); !p.empty()) return p;
            return End();
        }
        if (c == "click") return Named(Kind::Click, "click needs the name of an object");
        if (c == "load") return Named(Kind::Load, "load needs a scene name");
        if (c == "log") {
            a_.kind = Kind::Log;
            a_.text = words_.Rest();
            return a_.text.empty() ? "log needs a text" : "";
        }
        if (c == "set") return Set();
        if (c == "unset") {
            a_.kind = Kind::Unset;
            auto key = words_.Next();
            // A quoted empty word counts as a word, so emptiness is tested as well as absence.
            if (!key || key->empty()) return "unset needs a store key";
            a_.name = *key;
            return End();
        }
        if (c == "clock") {
            a_.kind = Kind::Clock;
            auto w = words_.Next();
            std::optional<double> hours;
            // The sign is required: "24" fails this test, leaves hours empty and is reported. The
            // size test refuses a bare sign and makes the look at the second character below
            // valid.
            if (w && w->size() > 1 && (w->front() == '+' || w->front() == '-')) {
                // from_chars knows '-' but not '+', so a plus is cut off and a minus stays as part
                // of the number: "+24" gives 24 and "-1.5" gives -1.5. Cutting the plus from "+-5"
                // would leave a valid -5, which is why the second character is checked next.
                hours = ParseNumber(w->front() == '+' ? w->substr(1) : *w);
                // A leading "+-" or "--" is a typo, not a number.
                if ((*w)[1] == '+' || (*w)[1] == '-') hours.reset();
            }
            if (!hours || std::abs(*hours) > kMaxClockHours)
                return "clock needs +HOURS or -HOURS (at most " +
                       std::to_string(static_cast<int>(kMaxClockHours)) + "), got " + Quoted(w);
            a_.number = *hours;
            return End();
        }
        if (c == "type") {
            a_.kind = Kind::Type;
            auto name = words_.Next();
            if (!name) return "type needs OBJECT TEXT";
            a_.name = *name;
            // The text may be empty or left out; the line is still good. An object name with
            // spaces needs quotes here, because the text begins right after it.
            a_.text = words_.Rest();
            return "";
        }
        if (c == "select") {
            a_.kind = Kind::Select;
            auto name = words_.Next();
            auto w = words_.Next();
            auto n = w ? ParseInt(*w) : std::nullopt;
            // One message covers a missing name, a missing number and a bad number. Past this
            // point both optionals hold a value.
            if (!name || !n || *n < 0)
                return "select needs OBJECT and an option number >= 0, got " + Quoted(w);
            a_.name = *name;
            a_.number = *n;
            return End();
        }
        if (c == "drag") {
            a_.kind = Kind::Drag;
            auto name = words_.Next();
            if (!name) return "drag needs OBJECT VALUE";
            a_.name = *name;
            auto value = Number("drag", "VALUE");
            if (!value) return problem_;
            a_.number = *value;
            return End();
        }
        if (c == "mouse") {
            a_.kind = Kind::Mouse;
            if (std::string p = Point("mouse"); !p.empty()) return p;
            return End();
        }
        if (c == "scroll") {
            a_.kind = Kind::Scroll;
            if (std::string p = Point("scroll"); !p.empty()) return p;
            return End();
        }
        if (c == "text") {
            a_.kind = Kind::TypeText;
            std::string raw = words_.Rest();
            // Runs after Rest has dropped the outer quotes, so text "\n" comes out as a single
            // Return character. Outer blanks meant to be typed need those quotes.
            auto unescaped = Unescape(raw);
            if (!unescaped) return "text knows only the escapes \\n (Return), \\b (Backspace) and \\\\";
            a_.text = *unescaped;
            return a_.text.empty() ? "text needs the characters to type" : "";
        }
        if (c == "capture") {
            a_.kind = Kind::Capture;
            a_.text = words_.Rest();
            // Tested before the ending so that a missing name gets its own message instead of a
            // complaint about the ending.
            if (a_.text.empty()) return "capture needs a file name ending in .png";
            if (!EndsWithPng(a_.text))
                return "capture writes a PNG: the file name must end in .png, got '" + a_.text + "'";
            return "";
        }
        if (c == "quit") {
            a_.kind = Kind::Quit;
            return End();
        }
        if (c == "expect") return Expect();
        return "unknown command '" + c + "'";
    }

    std::string Expect() {
        // May be nullopt when the line is just "expect"; it then matches none of the names below
        // and the final message lists the choices.
        auto what = words_.Next();
        if (what == "scene") return Named(Kind::ExpectScene, "expect scene needs a scene name");
        if (what == "key") {
            a_.kind = Kind::ExpectKey;
            auto key = words_.Next();
            auto state = words_.Next();
            // A missing state differs from both words, so it is caught here too, and key and state
            // can be used freely afterwards.
            if (!key || (state != "present" && state != "absent"))
                return "expect key needs KEY present|absent, got " + Quoted(state);
            a_.name = *key;
            a_.flag = state == "present";
            return End();
        }
        if (what == "int" || what == "float") {
            // Both kinds read KEY OP VALUE and differ in how the value is parsed. For "expect int
            // coins >= 10" the name is coins, compare is GreaterOrEqual and number is 10.
            a_.kind = what == "int" ? Kind::ExpectInt : Kind::ExpectFloat;
            auto key = words_.Next();
            if (!key) return "expect " + *what + " needs KEY OP VALUE";
            a_.name = *key;
            if (std::string p = Comparison(); !p.empty()) return p;
            auto value = words_.Next();
            if (a_.kind == Kind::ExpectInt) {
                auto n = value ? ParseInt(*value) : std::nullopt;
                if (!n) return "expect int needs a whole number, got " + Quoted(value);
                a_.number = *n;
            } else {
                auto n = value ? ParseNumber(*value) : std::nullopt;
                if (!n) return "expect float needs a number, got " + Quoted(value);
                a_.number = *n;
            }
            return End();
        }
        if (what == "string") {
            a_.kind = Kind::ExpectString;
            auto key = words_.Next();
            if (!key) return "expect string needs KEY VALUE";
            a_.name = *key;
            // An empty value is allowed, so a key can be expected to hold the empty string, with
            // the value written as "" or left out.
            a_.text = words_.Rest();
            return "";
        }
        if (what == "object") {
            a_.kind = Kind::ExpectObject;
            auto name = words_.Next();
            auto state = words_.Next();
            if (state == "active")
                a_.state = ScenarioScript::ObjectState::Active;
            else if (state == "inactive")
                a_.state = ScenarioScript::ObjectState::Inactive;
            else if (state == "absent")
                a_.state = ScenarioScript::ObjectState::Absent;
            else
                return "expect object needs NAME active|inactive|absent, got " + Quoted(state);
            // The name needs no test of its own: it is read before the state, so reaching this
            // line with a valid state means there was a name.
            a_.name = *name;
            return End();
        }
        if (what == "text") {
            a_.kind = Kind::ExpectText;
            auto name = words_.Next();
            if (!name) return "expect text needs OBJECT VALUE";
            a_.name = *name;
            a_.text = words_.Rest();
            return "";
        }
        if (what == "logged") {
            a_.kind = Kind::ExpectLogged;
            a_.text = words_.Rest();
            return a_.text.empty() ? "expect logged needs a text" : "";
        }
        if (what == "logged-count") {
            a_.kind = Kind::ExpectLoggedCount;
            // The text may hold spaces, so the operator and count are read from the end.
            std::string rest = words_.Rest();
            std::string_view r = Trim(rest);
            // Worked from the right: for "wheel off" >= 2 the count is 2, what stands before it
            // ends in >=, and the remainder is the quoted text. With too few words the missing
            // pieces become empty views, and the common check below refuses them.
            size_t lastSpace = r.find_last_of(" \t");
            std::string count(lastSpace == std::string_view::npos ? r : r.substr(lastSpace + 1));
            std::string_view before =
                lastSpace == std::string_view::npos ? std::string_view{} : Trim(r.substr(0, lastSpace));
            size_t opSpace = before.find_last_of(" \t");
            std::string op(opSpace == std::string_view::npos ? before : before.substr(opSpace + 1));
            std::string_view text =
                opSpace == std::string_view::npos ? std::string_view{} : Trim(before.substr(0, opSpace));
            // Rest could not drop these quotes, as the line it saw ended in the count and not in a
            // quote.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            auto compare = ParseCompare(op);
            auto n = ParseInt(count);
            // Checked after the quotes are gone, so a text of "" counts as missing. None of the
            // fields is filled until all three parts are good.
            if (text.empty() || !compare || !n || *n < 0)
                return "expect logged-count needs TEXT OP N (OP one of == != < <= > >=, N >= 0), got " +
                       Quoted(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
            a_.text = std::string(text);
            a_.compare = *compare;
            a_.number = *n;
            return "";
        }
        if (what == "not-logged") {
            a_.kind = Kind::ExpectNotLogged;
            a_.text = words_.Rest();
            return a_.text.empty() ? "expect not-logged needs a text" : "";
        }
        if (what == "speed") {
            a_.kind = Kind::ExpectSpeed;
            auto name = words_.Next();
            if (!name) return "expect speed needs OBJECT OP KMH";
            a_.name = *name;
            if (std::string p = Comparison(); !p.empty()) return p;
            auto kmh = Number("expect speed", "KMH");
            if (!kmh) return problem_;
            a_.number = *kmh;
            return End();
        }
        return "expect needs scene, key, int, float, string, object, text, logged, logged-count, not-logged "
               "or speed, got " +
               Quoted(what);
    }

    // set int|float|string KEY VALUE
    std::string Set() {
        a_.kind = Kind::Set;
        // The type comes first because it decides how the value is read: a string takes the rest
        // of the line, a number takes one word and allows nothing after it.
        auto type = words_.Next();
        if (type == "int")
            a_.type = ScenarioScript::ValueType::Int;
        else if (type == "float")
            a_.type = ScenarioScript::ValueType::Float;
        else if (type == "string")
            a_.type = ScenarioScript::ValueType::String;
        else
            return "set needs int, float or string, got " + Quoted(type);
        auto key = words_.Next();
        if (!key || key->empty()) return "set " + *type + " needs KEY VALUE";
        a_.name = *key;
        if (a_.type == ScenarioScript::ValueType::String) {
            // An empty string is a valid value, so nothing is checked after the key.
            a_.text = words_.Rest();
            return "";
        }
        auto value = words_.Next();
        if (a_.type == ScenarioScript::ValueType::Int) {
            auto n = value ? ParseInt(*value) : std::nullopt;
            if (!n) return "set int needs a whole number, got " + Quoted(value);
            a_.number = *n;
        } else {
            auto n = value ? ParseNumber(*value) : std::nullopt;
            // The store keeps single precision; a value beyond it would be stored as infinity.
            if (!n || std::abs(*n) > std::numeric_limits<float>::max())
                return "set float needs a number, got " + Quoted(value);
            a_.number = *n;
        }
        return End();
    }

    // Shared by the two timed waits. The command word is passed in for the message alone, and zero
    // seconds is accepted.
    std::string Seconds(Kind kind, const std::string& command) {
        a_.kind = kind;
        auto w = words_.Next();
        auto s = w ? ParseNumber(*w) : std::nullopt;
        if (!s || *s < 0) return command + " needs a number of seconds >= 0, got " + Quoted(w);
        a_.number = *s;
        return End();
    }

    std::string Key(Kind kind, const std::string& command) {
        a_.kind = kind;
        // Key names may hold a space ("left shift"), so the key is the rest of the line.
        std::string name = words_.Rest();
        // Resolved while parsing, so a misspelled key is reported with its line number before the
        // script can run. The result for an empty name is not used, since that case returns its
        // own message first.
        auto key = engine::KeyCodeFromName(name);
        if (name.empty()) return command + " needs a key name";
        if (!key) return "unknown key '" + name + "'";
        a_.key = *key;
        return "";
    }

    // The name is the rest of the line, so a scene or object name with spaces works without
    // quotes. This is possible because nothing else follows it in these commands.
    std::string Named(Kind kind, const char* missing) {
        a_.kind = kind;
        a_.name = words_.Rest();
        return a_.name.empty() ? missing : "";
    }

    // Reads X and Y in that order and stores them once both are good. On failure it returns the
    // message Number left behind, which names the coordinate at fault.
    std::string Point(const std::string& command) {
        auto x = Number(command, "X");
        if (!x) return problem_;
        auto y = Number(command, "Y");
        if (!y) return problem_;
        a_.x = static_cast<float>(*x);
        a_.y = static_cast<float>(*y);
        return "";
    }

    // The return value carries the number, so the message travels in problem_. It is set on
    // failure alone; callers must return it right after an empty result and not look at it
    // otherwise.
    std::optional<double> Number(const std::string& command, const char* what) {
        auto w = words_.Next();
        auto n = w ? ParseNumber(*w) : std::nullopt;
        if (!n) problem_ = command + " needs a number for " + what + ", got " + Quoted(w);
        return n;
    }

    std::string Comparison() {
        auto w = words_.Next();
        auto op = w ? ParseCompare(*w) : std::nullopt;
        if (!op) return "needs an operator (== != < <= > >=), got " + Quoted(w);
        a_.compare = *op;
        return "";
    }

    // Closes the commands with a fixed word count: "wait 2 3" gives "unexpected '3' at the end".
    // The test comes before Rest because Rest empties the reader.
    std::string End() {
        if (words_.AtEnd()) return "";
        return "unexpected '" + words_.Rest() + "' at the end";
    }

    // Views the line given to the constructor, and a_ refers to the caller's action; both must
    // outlive this object.
    Words words_;
    Action& a_;
    std::string problem_;
};

}  // namespace

const char* ScenarioScript::CompareSymbol(Compare compare) {
    switch (compare) {
        case Compare::Equal:
            return "==";
        case Compare::NotEqual:
            return "!=";
        case Compare::Less:
            return "<";
        case Compare::LessOrEqual:
            return "<=";
        case Compare::Greater:
            return ">";
        case Compare::GreaterOrEqual:
            return ">=";
    }
    // Reached for a value outside the enum, so the function returns a printable string in that
    // case as well.
    return "?";
}

// Goes on past bad lines and joins their problems with "; ", so one call reports them all. On
// failure out keeps its old content and error is set; on success error is left alone.
bool ScenarioScript::Parse(std::string_view text, ScenarioScript& out, std::string& error) {
    ScenarioScript script;
    std::string problems;
    int lineNumber = 0;
    // The second condition lets an empty text through once, where it counts as one blank line and
    // ends in the "no actions" message. Text that ends in a newline gets no extra line after it.
    while (!text.empty() || lineNumber == 0) {
        size_t newline = text.find('\n');
        std::string_view line = Trim(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        // Only whole lines are comments: a '#' inside a log text or expected value is kept.
        if (line.empty() || line.front() == '#') continue;

        Action action;
        action.line = lineNumber;
        // Copied, because line is a view into the caller's text, and Load's buffer is gone once it
        // returns.
        action.source = std::string(line);
        std::string problem = LineParser(line, action).Parse();
        if (!problem.empty()) {
            if (!problems.empty()) problems += "; ";
            problems += "line " + std::to_string(lineNumber) + ": " + problem;
            continue;
        }
        script.actions_.push_back(std::move(action));
    }
    // Applies when nothing else was wrong, as for a file of blank lines and comments. If each
    // command was bad, their own messages say more.
    if (problems.empty() && script.actions_.empty()) problems = "the script has no actions";
    if (!problems.empty()) {
        error = problems;
        return false;
    }
    out = std::move(script);
    return true;
}

bool ScenarioScript::Load(const std::filesystem::path& file, ScenarioScript& out, std::string& error) {
    // Opened without blocking, so a FIFO with no writer cannot hold the program, and checked on the
    // open descriptor, so the file cannot be swapped between the check and the read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // No descriptor exists yet, so this is the one failure that may return directly. Later ones
    // set problem and fall through to the single close below.
    if (fd < 0) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    std::string text;
    std::string problem;
    // Opening a directory for reading succeeds, so the file type has to be checked here. For a
    // regular file O_NONBLOCK makes no difference to the reads that follow.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "cannot read " + file.string() + ": not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
        problem = "cannot read " + file.string() + ": it is " + std::to_string(info.st_size) +
                " bytes, more than a scenario may hold (" + std::to_string(kMaxFileBytes) + ")";
    } else {
        // One byte past the limit tells a file that grew since fstat.
        text.resize(static_cast<size_t>(kMaxFileBytes) + 1);
        size_t got = 0;
        // read may deliver less than was asked for, so it is repeated until it returns 0 at the
        // end of the file or the buffer is full. A full buffer means the file is over the limit by
        // at least one byte.
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // A signal can interrupt the call before any byte arrives; that is not an error, and
            // the same read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = "cannot read " + file.string() + ": " + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<size_t>(n);
        }
        // A read error found in the loop keeps its own message.
        if (problem.empty() && got > kMaxFileBytes)
            problem =
                "cannot read " + file.string() + ": it grew past " + std::to_string(kMaxFileBytes) + " bytes";
        // Cuts off the zero bytes that the larger resize put behind the data; otherwise they would
        // reach Parse as part of the script.
        text.resize(got);
    }
    ::close(fd);
    if (!problem.empty()) {
        error = problem;
        return false;
    }
    return Parse(text, out, error);
}

}  // namespace app

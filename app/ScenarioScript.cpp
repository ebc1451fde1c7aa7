#include "app/ScenarioScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace app {

namespace {

using Action = ScenarioScript::Action;
using Kind = ScenarioScript::Kind;

std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Reads one line word by word. A word may be written in double quotes to hold spaces.
class Words {
  public:
    explicit Words(std::string_view line) : rest_(line) {}

    // nullopt at the end of the line. An unterminated quote takes the rest of the line and sets
    // BadQuote().
    std::optional<std::string> Next() {
        rest_ = Trim(rest_);
        if (rest_.empty()) return std::nullopt;
        if (rest_.front() == '"') {
            size_t close = rest_.find('"', 1);
            if (close == std::string_view::npos) {
                badQuote_ = true;
                std::string word(rest_.substr(1));
                rest_ = {};
                return word;
            }
            std::string word(rest_.substr(1, close - 1));
            rest_.remove_prefix(close + 1);
            return word;
        }
        size_t end = rest_.find_first_of(" \t");
        std::string word(rest_.substr(0, end));
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end);
        return word;
    }

    // Everything left, trimmed; one pair of surrounding quotes is dropped so a value can be empty
    // or keep its outer spaces.
    std::string Rest() {
        std::string_view r = Trim(rest_);
        rest_ = {};
        if (r.size() >= 2 && r.front() == '"' && r.back() == '"') r = r.substr(1, r.size() - 2);
        return std::string(r);
    }

    bool AtEnd() const { return Trim(rest_).empty(); }
    bool BadQuote() const { return badQuote_; }

  private:
    std::string_view rest_;
    bool badQuote_ = false;
};

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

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

std::string Quoted(const std::optional<std::string>& word) {
    return word ? "'" + *word + "'" : "nothing";
}

// Parses the arguments of one command into `a`; returns the problem, or "" when the line is good.
class LineParser {
  public:
    LineParser(std::string_view line, Action& a) : words_(line), a_(a) {}

    std::string Parse() {
        std::optional<std::string> command = words_.Next();
        std::string problem = Command(*command);
        // An open quote swallows the rest of the line, so it explains any other complaint.
        return words_.BadQuote() ? "a quote is not closed" : problem;
    }

  private:
    std::string Command(const std::string& c) {
        if (c == "wait") return Seconds(Kind::Wait, c);
        if (c == "wait-real") return Seconds(Kind::WaitReal, c);
        if (c == "wait-frames") {
            a_.kind = Kind::WaitFrames;
            auto w = words_.Next();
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
            if (std::string p = Point("touch"); !p.empty()) return p;
            auto phase = words_.Next();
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
        if (c == "quit") {
            a_.kind = Kind::Quit;
            return End();
        }
        if (c == "expect") return Expect();
        return "unknown command '" + c + "'";
    }

    std::string Expect() {
        auto what = words_.Next();
        if (what == "scene") return Named(Kind::ExpectScene, "expect scene needs a scene name");
        if (what == "key") {
            a_.kind = Kind::ExpectKey;
            auto key = words_.Next();
            auto state = words_.Next();
            if (!key || (state != "present" && state != "absent"))
                return "expect key needs KEY present|absent, got " + Quoted(state);
            a_.name = *key;
            a_.flag = state == "present";
            return End();
        }
        if (what == "int" || what == "float") {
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
        return "expect needs scene, key, int, float, string, object, text, logged or speed, got " +
               Quoted(what);
    }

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
        auto key = engine::KeyCodeFromName(name);
        if (name.empty()) return command + " needs a key name";
        if (!key) return "unknown key '" + name + "'";
        a_.key = *key;
        return "";
    }

    std::string Named(Kind kind, const char* missing) {
        a_.kind = kind;
        a_.name = words_.Rest();
        return a_.name.empty() ? missing : "";
    }

    std::string Point(const std::string& command) {
        auto x = Number(command, "X");
        if (!x) return problem_;
        auto y = Number(command, "Y");
        if (!y) return problem_;
        a_.x = static_cast<float>(*x);
        a_.y = static_cast<float>(*y);
        return "";
    }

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

    std::string End() {
        if (words_.AtEnd()) return "";
        return "unexpected '" + words_.Rest() + "' at the end";
    }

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
    return "?";
}

bool ScenarioScript::Parse(std::string_view text, ScenarioScript& out, std::string& error) {
    ScenarioScript script;
    std::string problems;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        size_t newline = text.find('\n');
        std::string_view line = Trim(text.substr(0, newline));
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;
        // Only whole lines are comments: a '#' inside a log text or expected value is kept.
        if (line.empty() || line.front() == '#') continue;

        Action action;
        action.line = lineNumber;
        action.source = std::string(line);
        std::string problem = LineParser(line, action).Parse();
        if (!problem.empty()) {
            if (!problems.empty()) problems += "; ";
            problems += "line " + std::to_string(lineNumber) + ": " + problem;
            continue;
        }
        script.actions_.push_back(std::move(action));
    }
    if (problems.empty() && script.actions_.empty()) problems = "the script has no actions";
    if (!problems.empty()) {
        error = problems;
        return false;
    }
    out = std::move(script);
    return true;
}

bool ScenarioScript::Load(const std::filesystem::path& file, ScenarioScript& out, std::string& error) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // A folder opens as a stream on Linux but reads nothing.
    if (!in || std::filesystem::is_directory(file, ec)) {
        error = "cannot read " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return false;
    }
    return Parse(text.str(), out, error);
}

}  // namespace app

/*
 * Turns the program's arguments into AppOptions or a one-line error. Parse walks the arguments
 * once, looks each up in kFlags, fetches its value if the flag takes one, and stores it through a
 * switch; values with a format go through the Parse... helpers, which return nullopt for anything
 * but a complete, valid text. The first problem ends the walk with the error set, and combinations
 * of flags are checked only after the last argument. Nothing here touches files or the
 * environment, so whether a named path or scene exists is decided later by the run.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace app {

namespace {

// A new flag needs an entry here, a row in kFlags, a case in Parse and its lines in Usage; the
// usage text is written by hand and does not follow the table.
enum class Flag {
    Headless,
    Fast,
    Help,
    DataDir,
    ContentDir,
    LogFile,
    RunFor,
    Scene,
    SettingsServer,
    Scenario,
    Capture,
    Window,
    Now,
    Seed,
    Record,
    CheckAdSettings
};

// Two rows may share one Flag, as --help and -h do. takesValue decides whether Parse consumes the
// next argument, so a wrong value here also shifts how the rest of the line is read.
struct FlagInfo {
    std::string_view name;
    Flag flag;
    bool takesValue;
};

constexpr FlagInfo kFlags[] = {
    {"--headless", Flag::Headless, false}, {"--fast", Flag::Fast, false},
    {"--help", Flag::Help, false},         {"-h", Flag::Help, false},
    {"--data-dir", Flag::DataDir, true},   {"--content-dir", Flag::ContentDir, true},
    {"--log-file", Flag::LogFile, true},   {"--run-for", Flag::RunFor, true},
    {"--scene", Flag::Scene, true},        {"--settings-server", Flag::SettingsServer, true},
    {"--scenario", Flag::Scenario, true},  {"--capture", Flag::Capture, true},
    {"--window", Flag::Window, true},      {"--now", Flag::Now, true},
    {"--seed", Flag::Seed, true},          {"--record", Flag::Record, true},
    {"--check-ad-settings", Flag::CheckAdSettings, true},
};

// Larger than any screen, small enough that a frame buffer of it fits in memory.
constexpr int kMaxWindowSide = 16384;

// Names have to match exactly: no abbreviations and no other letter case.
const FlagInfo* FindFlag(std::string_view name) {
    for (const FlagInfo& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

// strtod alone would take "5abc", "nan" and "inf"; the whole text must be one finite number.
std::optional<double> ParseSeconds(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // make a good number look bad.
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    // Each test stops something different: errno catches 1e999, the end pointer catches "5abc",
    // isfinite catches "inf" and "nan", and the last one catches -1. Zero is allowed.
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

// "WIDTHxHEIGHT", both whole numbers in 1..kMaxWindowSide.
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    auto side = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        // from_chars stops at the first character that does not fit and still reports success, so
        // the end pointer has to be compared: in "1080x2340x1" the height part is "2340x1", which
        // stops early and is refused. It skips no spaces and takes no plus sign.
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || value < 1 ||
            value > kMaxWindowSide)
            return std::nullopt;
        return value;
    };
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto width = side(text.substr(0, x));
    // With the x at the very end, substr gives an empty view, which side refuses.
    auto height = side(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

// "YYYY-MM-DD HH:MM:SS" (a 'T' between date and time also works, as in the logs), a real moment.
std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
    // The length is tested first because the fixed positions after it are read without further
    // checks. Fields must be padded with zeros: "2031-1-5 08:00:00" is too short and is refused.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    auto field = [&](size_t at, size_t length) -> std::optional<int> {
        int value = 0;
        // Digits are taken by hand so that signs and spaces fail. "2031" builds up as 2, 20, 203,
        // 2031; with at most four digits the int cannot overflow.
        for (size_t i = at; i < at + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    engine::DateTime when(*year, *month, *day, *hour, *minute, *second);
    // The digit checks alone would let month 13 or day 31 of a short month through.
    if (!when.IsValid()) return std::nullopt;
    return when;
}

std::optional<uint64_t> ParseSeed(std::string_view text) {
    uint64_t value = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of wrapping
    // round. A number above 18446744073709551615 is reported as out of range.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    Result result;
    // Returns a copy of the result with the options gathered so far, so a caller has to look at
    // error before using them.
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        // Kept apart from an empty value: "--scene=" holds an empty text and is refused as empty,
        // while "--scene" holds nothing and looks at the next argument.
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
            // Only the first '=' splits, so a value may contain more of them, as an address with a
            // query does. Arguments with a single dash are not split, which makes "-h=1" an
            // unknown flag.
            if (auto eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inlineValue = arg.substr(eq + 1);
            }
        }
        const FlagInfo* info = FindFlag(name);
        if (!info) {
            if (arg.starts_with("-")) return fail("unknown flag '" + std::string(name) + "' (see --help)");
            return fail("unexpected argument '" + std::string(arg) + "' (see --help)");
        }

        std::string value;
        if (info->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // A following flag is a forgotten value, not the value; "--flag=--x" still works.
                value = args[++i];
            } else {
                return fail(std::string(name) + " needs a value (see --help)");
            }
            if (value.empty()) return fail(std::string(name) + " needs a non-empty value");
        } else if (inlineValue) {
            // Reached even for "--headless=", because an empty inline value is still a value.
            return fail(std::string(name) + " takes no value");
        }

        AppOptions& o = result.options;
        // There is no default case, so a compiler that checks switches over enums can point out a
        // Flag without one. A flag given twice simply overwrites its option, and the last value
        // stays.
        switch (info->flag) {
            case Flag::Headless:
                o.headless = true;
                break;
            case Flag::Fast:
                o.fast = true;
                break;
            case Flag::Help:
                // Help wins over whatever else is on the line.
                o.help = true;
                // Arguments after this one are not read, and the checks of combinations after the
                // loop do not run.
                return result;
            case Flag::DataDir:
                o.dataDir = value;
                break;
            case Flag::ContentDir:
                o.contentDir = value;
                break;
            case Flag::LogFile:
                o.logFile = value;
                break;
            case Flag::Scene:
                o.scene = value;
                break;
            case Flag::SettingsServer:
                o.settingsServer = value;
                break;
            case Flag::Scenario:
                o.scenario = value;
                break;
            case Flag::Capture:
                o.capture = value;
                break;
            case Flag::Record:
                o.record = value;
                break;
            case Flag::CheckAdSettings:
                o.checkAdSettings = value;
                break;
            case Flag::Window: {
                auto size = ParseWindowSize(value);
                if (!size)
                    return fail("--window needs WIDTHxHEIGHT in pixels (1.." +
                                std::to_string(kMaxWindowSide) + " each), got '" + value + "'");
                // Both sides are set together, so a width above 0 also means there is a height;
                // Application relies on that when it tests only the width.
                o.windowWidth = size->first;
                o.windowHeight = size->second;
                break;
            }
            case Flag::Now: {
                auto when = ParseDateTime(value);
                if (!when)
                    return fail("--now needs a date and time \"YYYY-MM-DD HH:MM:SS\", got '" + value + "'");
                o.now = *when;
                break;
            }
            case Flag::Seed: {
                auto seed = ParseSeed(value);
                if (!seed) return fail("--seed needs a whole number >= 0, got '" + value + "'");
                o.seed = *seed;
                break;
            }
            case Flag::RunFor: {
                auto seconds = ParseSeconds(value);
                if (!seconds) return fail("--run-for needs a number of seconds >= 0, got '" + value + "'");
                o.runFor = *seconds;
                break;
            }
        }
    }

    // A recording is of a player in a window.
    if (!result.options.record.empty() && result.options.headless)
        return fail("--record needs a window; it cannot be used with --headless");
    // These checks wait until the whole line is read, so the order in which the two flags are
    // given makes no difference.
    if (!result.options.record.empty() && !result.options.scenario.empty())
        return fail("--record records a player; it cannot be used with --scenario");
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to leave out the program's name. The views point into argv, but the options and
    // the error keep their own copies of the text.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(std::span<const std::string_view>(args));
}

// The exit codes listed at the end repeat the kExit constants of Application and have to change
// with them.
std::string CommandLine::Usage() {
    return "Usage: depot-drive [flags]\n"
           "\n"
           "  --headless           no window and no audio (also the case with no display)\n"
           "  --window WxH         the window's size in pixels, e.g. 1080x2340 (default 1280x720);\n"
           "                       also the offscreen surface's (SDL_VIDEODRIVER=offscreen)\n"
           "  --data-dir DIR       persistent data folder (saves and settings)\n"
           "  --content-dir DIR    folder holding the game's content (assets/)\n"
           "  --run-for SECONDS    stop after this much time, counted without the game's time\n"
           "                       scale (a paused or held game clock still ends the run)\n"
           "  --scene NAME         start in this scene instead of the start scene\n"
           "  --log-file FILE      also append the log to FILE\n"
           "  --fast               frames back to back with a fixed 1/60 s step, without\n"
           "                       waiting for real time\n"
           "  --settings-server URL  the publisher's settings server (http or https)\n"
           "  --capture FILE.png   with a window: write the last frame to FILE.png at the end\n"
           "  --scenario FILE      play the timed actions in FILE as fast as the game can and\n"
           "                       exit 1 if an expectation fails (see the README)\n"
           "  --record FILE        with a window: write what the player does to FILE as a\n"
           "                       scenario that --scenario replays\n"
           "  --now \"YYYY-MM-DD HH:MM:SS\"  start the game's clock at this local time\n"
           "  --seed N             repeat the same draws of the game's random rules\n"
           "  --check-ad-settings FILE  read FILE as a downloaded ad settings file would be read,\n"
           "                       print whether it would be applied and what it holds, and exit\n"
           "                       (0: it would be applied, 1: refused or unreadable)\n"
           "  --help               show this text\n"
           "\n"
           "Exit codes: 0 after a normal stop (--run-for, the game quitting, SIGINT or SIGTERM),\n"
           "2 for a bad command line, an unknown scene or a file or folder named that cannot be\n"
           "used, 1 for any other failure (a failed expectation, a capture not written).\n";
}

}  // namespace app

#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace app {

namespace {

enum class Flag { Headless, Fast, Help, DataDir, ContentDir, LogFile, RunFor, Scene, SettingsServer, Scenario, Capture };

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
};

const FlagInfo* FindFlag(std::string_view name) {
    for (const FlagInfo& f : kFlags)
        if (f.name == name) return &f;
    return nullptr;
}

// strtod alone would take "5abc", "nan" and "inf"; the whole text must be one finite number.
std::optional<double> ParseSeconds(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const std::string_view> args) {
    Result result;
    auto fail = [&result](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        if (arg.starts_with("--")) {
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
            return fail(std::string(name) + " takes no value");
        }

        AppOptions& o = result.options;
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
            case Flag::RunFor: {
                auto seconds = ParseSeconds(value);
                if (!seconds) return fail("--run-for needs a number of seconds >= 0, got '" + value + "'");
                o.runFor = *seconds;
                break;
            }
        }
    }

    // Frames without sleeping would make a window run at the wrong speed.
    if (result.options.fast && !result.options.headless) return fail("--fast needs --headless");
    // A scenario plays game time, as fast as it can: it needs no window and no waiting.
    if (!result.options.scenario.empty() && !result.options.headless) return fail("--scenario needs --headless");
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(std::span<const std::string_view>(args));
}

std::string CommandLine::Usage() {
    return "Usage: depot-drive [flags]\n"
           "\n"
           "  --headless           no window and no audio\n"
           "  --data-dir DIR       persistent data folder (saves and settings)\n"
           "  --content-dir DIR    folder holding the game's content (assets/)\n"
           "  --run-for SECONDS    stop after this much game time; a stopped game clock\n"
           "                       (time scale 0) keeps the game running\n"
           "  --scene NAME         start in this scene instead of the start scene\n"
           "  --log-file FILE      also append the log to FILE\n"
           "  --fast               with --headless: frames back to back with a fixed\n"
           "                       1/60 s step, without waiting for real time\n"
           "  --settings-server URL  the publisher's settings server (http or https)\n"
           "  --capture FILE.png   with a window: write the last frame to FILE.png at the end\n"
           "  --scenario FILE      with --headless: play the timed actions in FILE and\n"
           "                       exit 1 if an expectation fails (see the README)\n"
           "  --help               show this text\n"
           "\n"
           "Exit codes: 0 after a normal stop (--run-for, the game quitting, SIGINT or SIGTERM),\n"
           "2 for a bad command line or an unknown scene, 1 for any other failure.\n";
}

}  // namespace app

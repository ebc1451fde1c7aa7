#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What the command line asked for. Empty paths mean "the default".
struct AppOptions {
    // No window and no audio.
    bool headless = false;
    // Frames back to back with a fixed 1/60 s step, no sleeping (tests and tools).
    bool fast = false;
    bool help = false;
    // The persistent data folder; empty: ApplicationPaths decides from the environment.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string logFile;
    // Stop once the game clock has reached this many seconds of game time.
    std::optional<double> runFor;
    // Start here instead of content::kStartSceneName.
    std::optional<std::string> scene;
    // The publisher's settings server instead of the built-in address.
    std::optional<std::string> settingsServer;
    // With a window: a PNG of the last frame, written when the run ends (for looking at a run).
    std::filesystem::path capture;
    // A scenario file to play (headless, fast).
    std::filesystem::path scenario;
};

}  // namespace app

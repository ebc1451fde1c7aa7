#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"

namespace app {

// What the command line asked for. Empty paths mean "the default".
struct AppOptions {
    // No window and no audio.
    bool headless = false;
    // Frames back to back with a fixed 1/60 s step, no sleeping (tests and tools); in a window too.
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
    // A scenario file to play, as fast as the game can.
    std::filesystem::path scenario;
    // The window's (or offscreen surface's) size in pixels; 0: the default 1280x720.
    int windowWidth = 0;
    int windowHeight = 0;
    // The time the game reads as "now" when the run starts; the clock goes on from there.
    std::optional<engine::DateTime> now;
    // Seeds the game's random source so the rules' draws repeat.
    std::optional<uint64_t> seed;
    // With a window: what the player does is written to this file as a scenario.
    std::filesystem::path record;
    // Check this ad settings file and print what it holds, then exit (no game runs).
    std::filesystem::path checkAdSettings;
};

}  // namespace app

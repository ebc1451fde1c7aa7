#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/sdl/SdlInputFeeder.h"

namespace engine {
class Runtime;
}

namespace app {

// Writes what a player does in the window as a scenario (--record): keys and mouse buttons as
// press/release, the pointer as mouse, the wheel as scroll, typed text as text, fingers as touch
// and the accelerometer as tilt, with wait-frames between the frames they reached the game in.
// Played back with --scenario (and the flags named in the file's first lines) the game sees the
// same input in the same frames. Moves within one frame are kept as the last position only.
class InputRecorder {
  public:
    // `header` lines are written first as comments (how to replay the file).
    InputRecorder(engine::Runtime& runtime, std::filesystem::path file, std::vector<std::string> header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates or replaces the file; false with the reason.
    bool Open(std::string& error);
    // What the feeder handed to the game, before the frame that sees it.
    void Observe(const engine::SdlInputFeeder::Fed& fed);
    // Before each frame, after the window's events: writes the frame's input, if any.
    void Flush();
    // At the end of the run: the frames after the last input, so the replay runs as long, and the file
    // is closed. False when a write failed (the message is logged).
    bool Finish();

    // One scenario line for `fed`, e.g. "press left shift" or "touch 0 10 20 begin".
    static std::string LineFor(const engine::SdlInputFeeder::Fed& fed);

  private:
    void WriteLine(const std::string& line);
    void WaitUntilNow();

    engine::Runtime& runtime_;
    std::filesystem::path file_;
    std::vector<std::string> header_;
    FILE* out_ = nullptr;
    bool failed_ = false;
    int64_t lastFrame_ = 0;
    std::vector<engine::SdlInputFeeder::Fed> pending_;
};

}  // namespace app

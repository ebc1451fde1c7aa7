#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// Draws the frame as the game stands now and writes it to `file` as a PNG, at once, so the caller
// knows whether it worked (--capture, a scenario's `capture`). False with the reason in `error`;
// needs the window's renderer.
bool CaptureFrame(engine::Runtime& runtime, const std::filesystem::path& file, std::string& error);

}  // namespace app

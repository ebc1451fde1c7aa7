#pragma once

#include <filesystem>

namespace engine {

class Runtime;

// Screenshots of what the screen cameras draw.
class ScreenCapture {
  public:
    // Written as PNG at the end of this frame, `superSize` times the screen's size each way (1..8), rendered
    // into a larger temporary target rather than scaled up. Without a graphics device: a warning, no file.
    static void CaptureScreenshot(Runtime& runtime, const std::filesystem::path& path, int superSize = 1);
};

}  // namespace engine

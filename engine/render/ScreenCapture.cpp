/*
 * Hands the screenshot request straight to the runtime's Renderer; path and superSize pass through
 * unchecked.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScreenCapture::CaptureScreenshot(Runtime& runtime, const std::filesystem::path& path, int superSize) {
    Renderer::Of(runtime).RequestScreenshot(path, superSize);
}

}  // namespace engine

#include "app/FrameCapture.h"

#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

namespace app {

bool CaptureFrame(engine::Runtime& runtime, const std::filesystem::path& file, std::string& error) {
    engine::Renderer& renderer = engine::Renderer::Of(runtime);
    if (!renderer.Device()) {
        error = "there is no window to capture";
        return false;
    }
    auto image = renderer.CaptureScreen();
    if (!image) {
        error = "nothing was rendered";
        return false;
    }
    // The frame buffer keeps the alpha that translucent UI left in it; the player saw an opaque screen.
    std::vector<uint8_t> pixels = image->Pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    const engine::Texture2D opaque(image->Name(), image->Width(), image->Height(), std::move(pixels));
    return engine::ImageCodec::WriteFile(file, opaque, &error);
}

}  // namespace app

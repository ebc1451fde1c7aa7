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
    return engine::ImageCodec::WriteFile(file, *image, &error);
}

}  // namespace app

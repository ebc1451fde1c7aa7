/*
 * Decodes picture files into textures held in memory; a resource name is first resolved to a file
 * and then takes the same path. Failures are logged and give nullptr, so callers must check the
 * result.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<ImageTexture> Texture::LoadFromFile(const std::filesystem::path& path, Log& log) {
    std::string error;
    auto image = ImageCodec::ReadFile(path, &error);
    if (!image) {
        log.Error("Could not load the texture " + path.string() + ": " + error);
        return nullptr;
    }
    return std::make_shared<ImageTexture>(std::move(*image));
}

std::shared_ptr<ImageTexture> Texture::LoadFromResource(Runtime& runtime, std::string_view resourceName) {
    auto file = runtime.GetAssets().ResolveResource(resourceName, {".png", ".jpg", ".jpeg"});
    if (!file) {
        runtime.GetLog().Error("Texture resource '" + std::string(resourceName) + "' not found");
        return nullptr;
    }
    // A file that is found but cannot be decoded is reported in LoadFromFile, so nothing more is
    // logged here.
    return LoadFromFile(*file, runtime.GetLog());
}

}  // namespace engine

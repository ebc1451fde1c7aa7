#include "engine/ui/SpriteLibrary.h"

#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/core/Runtime.h"

// Our own static copy: the renderer's decoder lives in the GL library, and sprites must read the same
// in headless runs (alpha hit tests), where no GL library is linked.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

SpriteLibrary& SpriteLibrary::Of(Runtime& runtime) {
    return runtime.Process<SpriteLibrary>();
}

void SpriteLibrary::Register(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    missing_.erase(sprite->Name());
    sprites_[sprite->Name()] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteLibrary::Register(std::string name, Texture2D texture,
                                                      const Vector4& border) {
    auto shared = std::make_shared<const Texture2D>(std::move(texture));
    Rect whole(0, 0, static_cast<float>(shared->Width()), static_cast<float>(shared->Height()));
    auto sprite = std::make_shared<const Sprite>(name, shared, whole, border);
    Register(sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (missing_.count(name)) return nullptr;
    auto sprite = Load(name);
    if (!sprite) {
        missing_.emplace(name);
        return nullptr;
    }
    sprites_.emplace(std::string(name), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view name) {
    Log& log = runtime_.GetLog();
    auto file = runtime_.GetAssets().ResolveResource(name, {".png", ".jpg", ".jpeg"});
    if (!file) {
        log.Warning("Sprite '" + std::string(name) +
                    "' not found among the resources; images using it draw plain");
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    bool opened = in.is_open();
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = opened
                                ? stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                        static_cast<int>(bytes.size()), &w, &h, &channels, 4)
                                : nullptr;
    if (!pixels) {
        log.Warning(
            "Sprite '" + std::string(name) + "' (" + file->string() +
            ") is not a readable picture: " + (opened ? stbi_failure_reason() : "cannot open the file"));
        return nullptr;
    }
    auto texture =
        std::make_shared<const Texture2D>(Texture2D::FromTopDownRows(std::string(name), w, h, pixels));
    stbi_image_free(pixels);
    return std::make_shared<const Sprite>(std::string(name), texture);
}

}  // namespace engine

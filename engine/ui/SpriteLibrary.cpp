/*
 * Resolves sprite names to shared sprites and remembers both outcomes. Find looks in sprites_,
 * then in missing_, and only then has Load go to the resources, so a name is read from disk at
 * most once unless registered in between. Sprites added by Register land in the same map and so
 * take precedence over files.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/codec/ImageCodec.h"
#include "engine/core/Runtime.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Of(Runtime& runtime) {
    return runtime.Process<SpriteLibrary>();
}

void SpriteLibrary::Register(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    // Keeps the two collections disjoint: a name that failed to load earlier is now known.
    missing_.erase(sprite->Name());
    // std::move is only a cast; the pointer is handed over in the assignment, after the index
    // expression has read the name.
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
        // A failed name is not tried again, even if its file turns up later; only registering a
        // sprite under it makes it resolve.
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
    std::string error;
    std::optional<Texture2D> image = ImageCodec::ReadFile(*file, &error);
    if (!image) {
        log.Warning("Sprite '" + std::string(name) + "' (" + file->string() +
                    ") is not a readable picture: " + error);
        return nullptr;
    }
    // The name is set while the texture can still be changed; below it becomes const.
    image->SetName(std::string(name));
    auto texture = std::make_shared<const Texture2D>(std::move(*image));
    return std::make_shared<const Sprite>(std::string(name), texture);
}

}  // namespace engine

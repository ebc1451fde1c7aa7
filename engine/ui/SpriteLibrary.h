#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Runtime;

// The sprites images name, one library per runtime (SpriteLibrary::Of). A name is a sprite registered
// by code, else a picture among the content's resources (<name>.png, then .jpg), read on first use.
class SpriteLibrary {
  public:
    explicit SpriteLibrary(Runtime& runtime) : runtime_(runtime) {}
    static SpriteLibrary& Of(Runtime& runtime);

    // Adds the sprite under its name, replacing any of that name.
    void Register(std::shared_ptr<const Sprite> sprite);
    // A whole texture as a sprite, with 9-slice borders (left, bottom, right, top) in pixels.
    std::shared_ptr<const Sprite> Register(std::string name, Texture2D texture, const Vector4& border = {});
    // nullptr for an empty name; nullptr with one warning per name when there is no such sprite or
    // its file is not a readable picture.
    std::shared_ptr<const Sprite> Find(std::string_view name);

  private:
    std::shared_ptr<const Sprite> Load(std::string_view name);

    Runtime& runtime_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace engine

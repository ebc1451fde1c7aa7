#pragma once

namespace game {

// What a scene's BannerDisplayManager does on each refresh.
enum class BannerDisplay {
    Show = 0,
    Hiden = 1,
};

}  // namespace game

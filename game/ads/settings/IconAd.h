#pragma once

#include <string>

namespace game {

// One cross-promotion icon named by the ad settings file.
struct IconAd {
    // Address of the icon image.
    std::string IconURL;
    // Store address that a tap opens.
    std::string PlayStoreURL;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The ad networks, and the icon ads of cross-promotion.
enum class AdvertisementType : int32_t {
    NONE = 0,
    Admob = 1,
    Chartboost = 2,
    UnityAd = 3,
    AppLovin = 4,
    AdColony = 5,
    Vungle = 6,
    IconAd = 7,
};

// The enumeration name ("UnityAd", "NONE"), as the log writes it.
std::string_view AdvertisementTypeName(AdvertisementType type);

}  // namespace game

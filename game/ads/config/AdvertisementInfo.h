#pragma once

#include <cstdint>
#include <string>

#include "game/ads/config/AdvertisementType.h"

namespace game {

// One ad type listed for an event, with its share of the draw.
struct AdvertisementInfo {
    AdvertisementType Type = AdvertisementType::NONE;
    // The name as written in the file.
    std::string RawType;
    int32_t Percentage = 0;
    // The half-open draw range [RandomRangeStart, RandomRangeEnd), set by
    // AdvertisementEvent::RefreshAdvertisementRandomRangeLimits.
    int32_t RandomRangeStart = 0;
    int32_t RandomRangeEnd = 0;
};

}  // namespace game

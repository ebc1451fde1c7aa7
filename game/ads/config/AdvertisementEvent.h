#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ads/config/AdvertisementEventType.h"
#include "game/ads/config/AdvertisementInfo.h"

namespace game {

// One `Advertisement` element of the ad settings file: the ad types an event may show.
struct AdvertisementEvent {
    // The event name as written in the file.
    std::string RawName;
    AdvertisementEventType DefinedName = AdvertisementEventType::Default;
    // In document order.
    std::vector<AdvertisementInfo> Advertisements;
    // Sum of all percentages; set with the ranges.
    int32_t MaximumPercentage = 0;
    int32_t SkipCount = 0;

    // Lays the entries' ranges end to end from 0, in order, and sets MaximumPercentage to the end
    // of the last. Percentages need not add up to 100. The ad settings reader refuses negative
    // percentages and totals beyond 32 bits; for other events the running total saturates at 0
    // and at the 32-bit maximum, so a range never runs backwards.
    void RefreshAdvertisementRandomRangeLimits();
    // True when any entry has `type`, whatever its percentage.
    bool TestExistenceOfAdvertisement(AdvertisementType type) const;
};

}  // namespace game

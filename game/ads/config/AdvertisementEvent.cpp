#include "game/ads/config/AdvertisementEvent.h"

#include <algorithm>
#include <limits>

namespace game {

void AdvertisementEvent::RefreshAdvertisementRandomRangeLimits() {
    // Saturating, for events built by hand rather than read from a checked file.
    int64_t total = 0;
    for (AdvertisementInfo& info : Advertisements) {
        info.RandomRangeStart = static_cast<int32_t>(total);
        total = std::clamp<int64_t>(total + info.Percentage, 0, std::numeric_limits<int32_t>::max());
        info.RandomRangeEnd = static_cast<int32_t>(total);
    }
    MaximumPercentage = static_cast<int32_t>(total);
}

bool AdvertisementEvent::TestExistenceOfAdvertisement(AdvertisementType type) const {
    for (const AdvertisementInfo& info : Advertisements)
        if (info.Type == type) return true;
    return false;
}

}  // namespace game

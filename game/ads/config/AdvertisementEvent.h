#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ads/config/AdvertisementEventType.h"
#include "game/ads/config/AdvertisementInfo.h"

namespace engine {
class KeyValueStore;
class Log;
class Runtime;
}  // namespace engine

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

    // A draw that keeps landing on IconAd gives up after this many tries with NONE, so a file whose
    // only weight sits on icon entries cannot hang the game.
    static constexpr int kMaxIconAdRedraws = 64;

    // The ad type to show now, or NONE. With a SkipCount of n the event gives NONE n times in a row
    // (counted in the store under SkipCountKey(), so across runs) and draws on the next occasion.
    // `draw(n)` must give an integer in [0, n), uniformly; it is only called with n > 0. A drawn
    // IconAd draws again (the skip step runs again too); when no other entry can be drawn, or after
    // kMaxIconAdRedraws tries, the answer is NONE.
    AdvertisementType GetRandomAdTypeShownThisTime(engine::KeyValueStore& store, engine::Log& log,
                                                  const std::function<int32_t(int32_t)>& draw) const;
    // The same on `runtime`'s store, log and AdDrawRandom.
    AdvertisementType GetRandomAdTypeShownThisTime(engine::Runtime& runtime) const;
    // The store key of this event's skip counter: the event type's name + "SkipCount".
    std::string SkipCountKey() const;
};

}  // namespace game

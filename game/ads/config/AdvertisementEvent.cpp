/*
 * Chooses the ad type for one event by weighted draw, after holding back as many occasions as its
 * SkipCount asks for. RefreshAdvertisementRandomRangeLimits has to run after the entries change,
 * because the draw relies on the ranges and the maximum it sets. The skip counter lives in the
 * store and not in the object, so drawing is const and events with the same DefinedName share one
 * counter.
 */
#include "game/ads/config/AdvertisementEvent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/config/AdDrawRandom.h"

namespace game {

void AdvertisementEvent::RefreshAdvertisementRandomRangeLimits() {
    // Saturating, for events built by hand rather than read from a checked file.
    int64_t total = 0;
    // Ranges are half-open: percentages 50, 0 and 50 give [0, 50), [50, 50) and [50, 100) with a
    // maximum of 100. The empty middle range can never win.
    for (AdvertisementInfo& info : Advertisements) {
        info.RandomRangeStart = static_cast<int32_t>(total);
        // The sum is formed in 64 bits, so it cannot overflow before it is clamped.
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

std::string AdvertisementEvent::SkipCountKey() const {
    return std::string(AdvertisementEventTypeName(DefinedName)) + "SkipCount";
}

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime(
    engine::KeyValueStore& store, engine::Log& log, const std::function<int32_t(int32_t)>& draw) const {
    const bool onlyIconAd = Advertisements.size() == 1 && Advertisements[0].Type == AdvertisementType::IconAd;
    // Whether a draw can ever end on something other than an icon entry.
    const bool anyNetworkDrawable = std::any_of(Advertisements.begin(), Advertisements.end(), [](const auto& info) {
        return info.Type != AdvertisementType::IconAd && info.RandomRangeEnd > info.RandomRangeStart;
    });
    for (int attempt = 0;; ++attempt) {
        if (SkipCount != 0) {
            const std::string key = SkipCountKey();
            const int64_t counted = store.GetInt(key, 0);
            // With a SkipCount of 2 the counter goes 0 to 1 and 1 to 2, each time answering NONE;
            // on the third occasion 3 > 2 resets it and lets the draw happen.
            if (counted + 1 > SkipCount) {
                log.Info("Have To Skip Ad " + std::to_string(SkipCount) + " Times");
                store.SetInt(key, 0);
            } else {
                store.SetInt(key, static_cast<int>(counted + 1));
                return AdvertisementType::NONE;
            }
        }
        const int32_t r = MaximumPercentage > 0 ? draw(MaximumPercentage) : 0;
        if (onlyIconAd) {
            log.Info("Selection Screen None");
            return AdvertisementType::NONE;
        }
        const AdvertisementInfo* winner = nullptr;
        for (const AdvertisementInfo& info : Advertisements) {
            log.Info("Advertisement " + std::string(AdvertisementTypeName(info.Type)));
            if (r >= info.RandomRangeStart && r < info.RandomRangeEnd) {
                winner = &info;
                break;
            }
        }
        // Reached when the maximum is 0: each range is then empty and r = 0 falls in none.
        if (!winner) return AdvertisementType::NONE;
        if (winner->Type != AdvertisementType::IconAd) {
            log.Info("Random Number Was " + std::to_string(r) + " And Generating Ad " +
                     std::string(AdvertisementTypeName(winner->Type)));
            return winner->Type;
        }
        log.Info("Was Selection Icon Ad, Looping Again");
        // For a positive SkipCount the next round finds the counter just reset to 0 and answers
        // NONE, so a real redraw happens only without one.
        if (!anyNetworkDrawable || attempt + 1 >= kMaxIconAdRedraws) {
            log.Warning("Event " + RawName + " can only draw IconAd; no interstitial this time");
            return AdvertisementType::NONE;
        }
    }
}

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime(engine::Runtime& runtime) const {
    AdDrawRandom& random = runtime.Process<AdDrawRandom>();
    return GetRandomAdTypeShownThisTime(runtime.Store(), runtime.GetLog(),
                                        [&random](int32_t n) { return random.Draw(n); });
}

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// How one ad network behaves in the stand-ins. Rates are probabilities from 0 to 1; times are
// seconds of unscaled time (ads keep loading while the game is paused).
struct NetworkFill {
    // A load that reaches the network gets an ad.
    double fillRate = 1.0;
    // A load fails with a network error before the fill is even asked (a flaky connection).
    double networkErrorRate = 0.0;
    // Time from a load call to its report, drawn uniformly.
    double loadLatencyMin = 0.5;
    double loadLatencyMax = 1.5;
    double initLatency = 0.5;
    double initFailureRate = 0.0;
    // A ready ad that fails to show when asked.
    double displayFailureRate = 0.0;
    // A rewarded video the player closes early: no reward.
    double skipRate = 0.0;
    // How long a full-screen ad stays on screen.
    double showDuration = 3.0;
    // Banners whose load failed try again after this long, as the real SDKs' auto-refresh does.
    double bannerRetry = 30.0;
    std::string rewardLabel = "coins";
    int rewardAmount = 1;
    // Units or placements that pay a reward, besides those whose name contains "reward" (any case):
    // Unity Ads and Vungle cannot tell a rewarded placement from its call.
    std::vector<std::string> rewardedUnits;

    bool IsRewardedUnit(std::string_view unit) const;
};

}  // namespace sdk

#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace sdk {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, MoreApps, Banner };

const char* AdKindName(AdKind kind);

// A full-screen ad a network asks the host to put on screen.
struct FullScreenAd {
    // The network's display name ("AppLovin MAX"), shown on the placeholder.
    std::string network;
    std::string unit;
    AdKind kind = AdKind::Interstitial;
    double durationSeconds = 3.0;
    // The player tapped the ad; the network queues its click report.
    std::function<void()> onClick;
    // The ad left the screen, after its duration or closed early; the network queues its
    // close, hidden or completed reports.
    std::function<void(bool closedEarly)> onEnd;
};

// What the renderer draws over the game while a full-screen ad shows.
struct AdOverlay {
    // The network's display name, as in FullScreenAd.
    std::string network;
    std::string unit;
    AdKind kind = AdKind::Interstitial;
    float remainingSeconds = 0.0f;
    float durationSeconds = 0.0f;
};

// A banner on screen, for the renderer's placeholder.
struct BannerView {
    // The network's display name ("AppLovin MAX", "Unity Ads", "Vungle"); SdkHost keys banners by
    // it and the unit.
    std::string network;
    std::string unit;
    // The network's own position name ("TopCenter", "TOP_CENTER").
    std::string position;
    engine::Color background = engine::Color::Clear();
};

}  // namespace sdk

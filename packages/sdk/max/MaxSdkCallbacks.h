#pragma once

#include <string>

#include "packages/sdk/core/CallbackList.h"
#include "packages/sdk/max/MaxSdkTypes.h"

namespace sdk::max {

// The reports of one full-screen ad kind, each with the ad unit first.
struct FullScreenAdCallbacks {
    CallbackList<std::string, AdInfo> OnAdLoadedEvent;
    CallbackList<std::string, ErrorInfo> OnAdLoadFailedEvent;
    CallbackList<std::string, AdInfo> OnAdDisplayedEvent;
    CallbackList<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    CallbackList<std::string, AdInfo> OnAdClickedEvent;
    CallbackList<std::string, AdInfo> OnAdHiddenEvent;
};

struct RewardedAdCallbacks : FullScreenAdCallbacks {
    // Once per show the player watched to the end; may come before or after the hidden report.
    CallbackList<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;
};

struct BannerAdCallbacks {
    CallbackList<std::string, AdInfo> OnAdLoadedEvent;
    CallbackList<std::string, ErrorInfo> OnAdLoadFailedEvent;
    CallbackList<std::string, AdInfo> OnAdClickedEvent;
};

// MAX's report lists, per runtime: `MaxSdkCallbacks::Interstitial().OnAdLoadedEvent += ...`.
// Every report arrives on the main thread in a frame after the call that caused it.
class MaxSdkCallbacks {
public:
    static CallbackList<SdkConfiguration>& OnSdkInitializedEvent();
    static FullScreenAdCallbacks& Interstitial();
    static RewardedAdCallbacks& Rewarded();
    static RewardedAdCallbacks& RewardedInterstitial();
    static BannerAdCallbacks& Banner();
};

}  // namespace sdk::max

/*
 * Hands out references to the callback lists inside the current runtime's MaxStandIn, the same
 * lists its posted reports invoke. Handlers added here stay with that runtime and do not follow to
 * another one.
 */
#include "packages/sdk/max/MaxSdkCallbacks.h"

#include "packages/sdk/max/MaxStandIn.h"

namespace sdk::max {

CallbackList<SdkConfiguration>& MaxSdkCallbacks::OnSdkInitializedEvent() {
    return MaxStandIn::Current("MaxSdkCallbacks::OnSdkInitializedEvent").OnSdkInitialized();
}

FullScreenAdCallbacks& MaxSdkCallbacks::Interstitial() {
    return MaxStandIn::Current("MaxSdkCallbacks::Interstitial").InterstitialCallbacks();
}

RewardedAdCallbacks& MaxSdkCallbacks::Rewarded() {
    return MaxStandIn::Current("MaxSdkCallbacks::Rewarded").RewardedCallbacks();
}

// Same type as Rewarded() but separate lists.
RewardedAdCallbacks& MaxSdkCallbacks::RewardedInterstitial() {
    return MaxStandIn::Current("MaxSdkCallbacks::RewardedInterstitial").RewardedInterstitialCallbacks();
}

BannerAdCallbacks& MaxSdkCallbacks::Banner() {
    return MaxStandIn::Current("MaxSdkCallbacks::Banner").BannerCallbacks();
}

}  // namespace sdk::max

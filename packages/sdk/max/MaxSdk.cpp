#include "packages/sdk/max/MaxSdk.h"

#include "packages/sdk/max/MaxStandIn.h"

namespace sdk::max {

// InitializeSdk reads the key when it is called, so a key set later does not help a start already
// under way.
void MaxSdk::SetSdkKey(const std::string& sdkKey) {
    MaxStandIn::Current("MaxSdk::SetSdkKey").SetSdkKey(sdkKey);
}

void MaxSdk::InitializeSdk() {
    MaxStandIn::Current("MaxSdk::InitializeSdk").InitializeSdk();
}

// False while a start is still running and also after a failed one.
bool MaxSdk::IsInitialized() {
    return MaxStandIn::Current("MaxSdk::IsInitialized").IsInitialized();
}

void MaxSdk::LoadInterstitial(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::LoadInterstitial").Load(AdKind::Interstitial, adUnitIdentifier);
}

// Turns true when a load fills and false again once Show has used the ad up.
bool MaxSdk::IsInterstitialReady(const std::string& adUnitIdentifier) {
    return MaxStandIn::Current("MaxSdk::IsInterstitialReady").IsReady(AdKind::Interstitial, adUnitIdentifier);
}

// The placement is copied into the AdInfo of the reports this show causes.
void MaxSdk::ShowInterstitial(const std::string& adUnitIdentifier, const std::string& placement) {
    MaxStandIn::Current("MaxSdk::ShowInterstitial").Show(AdKind::Interstitial, adUnitIdentifier, placement);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::LoadRewardedAd").Load(AdKind::Rewarded, adUnitIdentifier);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitIdentifier) {
    return MaxStandIn::Current("MaxSdk::IsRewardedAdReady").IsReady(AdKind::Rewarded, adUnitIdentifier);
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitIdentifier, const std::string& placement) {
    MaxStandIn::Current("MaxSdk::ShowRewardedAd").Show(AdKind::Rewarded, adUnitIdentifier, placement);
}

void MaxSdk::LoadRewardedInterstitialAd(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::LoadRewardedInterstitialAd")
        .Load(AdKind::RewardedInterstitial, adUnitIdentifier);
}

bool MaxSdk::IsRewardedInterstitialAdReady(const std::string& adUnitIdentifier) {
    return MaxStandIn::Current("MaxSdk::IsRewardedInterstitialAdReady")
        .IsReady(AdKind::RewardedInterstitial, adUnitIdentifier);
}

void MaxSdk::ShowRewardedInterstitialAd(const std::string& adUnitIdentifier, const std::string& placement) {
    MaxStandIn::Current("MaxSdk::ShowRewardedInterstitialAd")
        .Show(AdKind::RewardedInterstitial, adUnitIdentifier, placement);
}

// A second call for a unit that still exists only moves the banner.
void MaxSdk::CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) {
    MaxStandIn::Current("MaxSdk::CreateBanner").CreateBanner(adUnitIdentifier, position);
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitIdentifier, engine::Color color) {
    MaxStandIn::Current("MaxSdk::SetBannerBackgroundColor").SetBannerBackgroundColor(adUnitIdentifier, color);
}

void MaxSdk::ShowBanner(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::ShowBanner").ShowBanner(adUnitIdentifier);
}

void MaxSdk::HideBanner(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::HideBanner").HideBanner(adUnitIdentifier);
}

void MaxSdk::DestroyBanner(const std::string& adUnitIdentifier) {
    MaxStandIn::Current("MaxSdk::DestroyBanner").DestroyBanner(adUnitIdentifier);
}

void MaxSdk::ShowMediationDebugger() {
    MaxStandIn::Current("MaxSdk::ShowMediationDebugger").ShowMediationDebugger();
}

}  // namespace sdk::max

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "game/ads/networks/AppLovinAdHander.h"
#include "game/ads/networks/UnityAdsHandler.h"
#include "game/ads/networks/VungleAdHandler.h"
#include "game/ads/settings/KIROSettings.h"
#include "packages/sdk/core/FillProfile.h"
#include "packages/sdk/core/SdkHost.h"
#include "packages/sdk/max/MaxSdkCallbacks.h"
#include "packages/sdk/vungle/Vungle.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using game::AppLovinAdHander;
using game::UnityAdsHandler;
using game::VungleAdHandler;

// A fresh runtime with the stand-in SDKs on a fixed seed; `paid` counts reward callbacks.
class AdapterRewardTest : public testing_support::RuntimeFixture {
  protected:
    void UseProfile(std::string_view json) {
        auto profile = sdk::FillProfile::Parse(json, "test profile", Rt().GetLog());
        profile.SetSeed(3);
        sdk::SdkHost::Of(Rt()).SetProfile(std::move(profile));
    }
    std::function<void()> Pay() {
        return [this] { ++paid; };
    }
    // Runs frames of 1/64 s until `done`, at most `seconds` of unscaled time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 64.0f) && !done(); ++i) Rt().Frame(1.0f / 64.0f);
        return done();
    }

    int paid = 0;
};

TEST_F(AdapterRewardTest, AUnityAdsRewardIsPaidOnceAndASkippedOneNotAtAll) {
    UseProfile(R"({"showDuration": 1})");
    UnityAdsHandler& unity = UnityAdsHandler::Instance(Rt());
    unity.Initialize("4000001");
    ASSERT_TRUE(RunUntil([&] { return unity.IsRewardedAdLoaded() && unity.IsAdLoaded(); }));
    unity.ShowRewardedAd(Pay());
    ASSERT_TRUE(RunUntil([&] { return paid > 0; }));
    EXPECT_TRUE(Rt().CaptureLog().Contains("Unity Ads Rewarded Ad Completed"));
    // The same report again pays nothing.
    unity.OnUnityAdsShowComplete(unity._adUnitIdRewarded, sdk::unityads::UnityAdsShowCompletionState::COMPLETED);
    EXPECT_EQ(paid, 1);
    ASSERT_TRUE(RunUntil([&] { return unity.IsRewardedAdLoaded(); }));

    unity.ShowRewardedAd(Pay());
    unity.OnUnityAdsShowComplete(unity._adUnitIdRewarded, sdk::unityads::UnityAdsShowCompletionState::SKIPPED);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(unity.IsRewardedAdLoaded());

    // A load failure clears the interstitial flag, so the next show attempt loads.
    unity.OnUnityAdsFailedToLoad(unity._adUnitId, sdk::unityads::UnityAdsLoadError::NO_FILL, "no fill");
    EXPECT_FALSE(unity.IsAdLoaded());
    EXPECT_TRUE(Rt().CaptureLog().Contains("Try To Reload Ad"));
}

TEST_F(AdapterRewardTest, AnAppLovinRewardIsPaidOnceAndANotReadyShowKeepsNothing) {
    UseProfile(R"({"showDuration": 1})");
    AppLovinAdHander& max = AppLovinAdHander::Instance(Rt());
    max.ShowRewardedAd(Pay());
    EXPECT_TRUE(Rt().CaptureLog().Contains("Rewarded Add Not Ready"));
    EXPECT_FALSE(max.rewardAdCallBack);

    max.Initialize("max-key", "banner-unit", "inter-unit", "rewarded-unit");
    EXPECT_FALSE(Rt().CaptureLog().ContainsFragment("max-key", engine::LogLevel::Info));
    ASSERT_TRUE(RunUntil([&] { return max.IsRewardedAdReady() && max.isBannerAdLoaded; }));
    max.ShowRewardedAd(Pay());
    ASSERT_TRUE(RunUntil([&] { return paid > 0; }));
    sdk::max::MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Invoke("rewarded-unit", {}, {});
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Rt().CaptureLog().Count("Rewarded ad received reward"), 2);
}

TEST_F(AdapterRewardTest, AVungleRewardIsPaidOnce) {
    UseProfile(R"({"showDuration": 1})");
    game::KIROSettings::Instance(Rt()).VUNGLE_PLACEMENT_REFERENCE_REWARDED_ID_ANDROID = "DEPOT_REWARDED-1";
    VungleAdHandler::Initialize();
    ASSERT_TRUE(RunUntil([&] { return VungleAdHandler::HasCachedVideoAdIncentivized(); }));
    VungleAdHandler::ShowVideoAdIncentivized(Pay());
    ASSERT_TRUE(RunUntil([&] { return paid > 0; }));
    sdk::vungle::Vungle::onAdRewardedEvent().Invoke("DEPOT_REWARDED-1");
    EXPECT_EQ(paid, 1);
    // Started twice, the reports are still registered once.
    VungleAdHandler::Initialize();
    EXPECT_EQ(sdk::vungle::Vungle::onAdRewardedEvent().Count(), 1u);
}

}  // namespace

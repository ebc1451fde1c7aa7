#pragma once

#include "engine/core/Behaviour.h"
#include "packages/sdk/chartboost/CBImpressionError.h"
#include "packages/sdk/chartboost/CBLocation.h"
#include "packages/sdk/core/CallbackList.h"

namespace sdk::chartboost {

// The Chartboost SDK: the scene object Create() makes (kept across scene loads) and the static
// calls, on the current runtime (engine::Runtime::Current()); each throws std::logic_error when no
// runtime is alive. Reports come through the lists (`Chartboost::didDismissInterstitial() += ...`)
// in a later frame, never inside the call. The SDK's state belongs to the runtime, not to the
// object: removing the object and creating another keeps the session and the cache.
class Chartboost : public engine::Behaviour {
public:
    // A new object named "Chartboost" holding this behaviour; starts the session the first time,
    // with the app id and signature from CBSettings. The pointer is a borrow for this call.
    static Chartboost* Create();
    static bool isInitialized();
    static bool isAnyViewVisible();

    static void cacheInterstitial(const CBLocation& location);
    static bool hasInterstitial(const CBLocation& location);
    // Nothing cached: didFailToLoadInterstitial with NoAdFound.
    static void showInterstitial(const CBLocation& location);

    static void cacheMoreApps(const CBLocation& location);
    static bool hasMoreApps(const CBLocation& location);
    static void showMoreApps(const CBLocation& location);

    static CallbackList<bool>& didInitialize();

    static CallbackList<CBLocation>& didCacheInterstitial();
    static CallbackList<CBLocation, CBImpressionError>& didFailToLoadInterstitial();
    static CallbackList<CBLocation>& didDisplayInterstitial();
    static CallbackList<CBLocation>& didClickInterstitial();
    static CallbackList<CBLocation>& didCloseInterstitial();
    // After every shown interstitial, clicked or closed.
    static CallbackList<CBLocation>& didDismissInterstitial();

    static CallbackList<CBLocation>& didCacheMoreApps();
    static CallbackList<CBLocation, CBImpressionError>& didFailToLoadMoreApps();
    static CallbackList<CBLocation>& didDisplayMoreApps();
    static CallbackList<CBLocation>& didClickMoreApps();
    static CallbackList<CBLocation>& didCloseMoreApps();
    static CallbackList<CBLocation>& didDismissMoreApps();
};

}  // namespace sdk::chartboost

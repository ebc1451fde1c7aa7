#pragma once

#include <string>

#include "packages/sdk/unityads/Banner.h"
#include "packages/sdk/unityads/IUnityAdsInitializationListener.h"
#include "packages/sdk/unityads/IUnityAdsLoadListener.h"
#include "packages/sdk/unityads/IUnityAdsShowListener.h"
#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// The Unity Ads SDK's calls, on the current runtime (engine::Runtime::Current()); each throws
// std::logic_error when no runtime is alive. Listeners hear in a later frame, never inside the call.
//
// Hazard: the SDK keeps the listener pointers until their reports have run, and does not own them;
// the caller keeps them alive (the game's adapter is a process-lifetime object).
class Advertisement {
public:
    using Banner = unityads::Banner;

    static void Initialize(const std::string& gameId, bool testMode = false,
                           IUnityAdsInitializationListener* initializationListener = nullptr);
    static bool isInitialized();
    static bool isSupported() { return true; }

    static void Load(const std::string& placementId, IUnityAdsLoadListener* loadListener = nullptr);
    // Not loaded: OnUnityAdsShowFailure with NOT_READY.
    static void Show(const std::string& placementId, IUnityAdsShowListener* showListener = nullptr);
};

}  // namespace sdk::unityads

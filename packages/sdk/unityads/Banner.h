#pragma once

#include <string>

#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// Advertisement.Banner: one banner at a time, on the current runtime. Callbacks run in a later frame.
class Banner {
public:
    static void SetPosition(BannerPosition position);
    static void Load(const std::string& placementId, BannerLoadOptions options = {});
    // A placement that is not loaded is loaded first; BannerOptions has no error callback, so a
    // failure then is only logged.
    static void Show(const std::string& placementId, BannerOptions options = {});
    // Destroying unloads it: the next Show loads again.
    static void Hide(bool destroy = false);
    static bool isLoaded();
};

}  // namespace sdk::unityads

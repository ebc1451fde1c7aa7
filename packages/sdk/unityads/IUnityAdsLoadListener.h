#pragma once

#include <string>

#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// Called on the main thread in a frame after Load.
class IUnityAdsLoadListener {
public:
    virtual ~IUnityAdsLoadListener() = default;
    virtual void OnUnityAdsAdLoaded(std::string placementId) = 0;
    virtual void OnUnityAdsFailedToLoad(std::string placementId, UnityAdsLoadError error,
                                        std::string message) = 0;
};

}  // namespace sdk::unityads

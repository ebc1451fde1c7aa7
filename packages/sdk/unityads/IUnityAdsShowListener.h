#pragma once

#include <string>

#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// Called on the main thread in frames after Show: start, any clicks, then complete; or one failure.
class IUnityAdsShowListener {
public:
    virtual ~IUnityAdsShowListener() = default;
    virtual void OnUnityAdsShowFailure(std::string placementId, UnityAdsShowError error,
                                       std::string message) = 0;
    virtual void OnUnityAdsShowStart(std::string placementId) = 0;
    virtual void OnUnityAdsShowClick(std::string placementId) = 0;
    virtual void OnUnityAdsShowComplete(std::string placementId, UnityAdsShowCompletionState state) = 0;
};

}  // namespace sdk::unityads

#pragma once

#include <string>

#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// Called on the main thread in a frame after Initialize.
class IUnityAdsInitializationListener {
public:
    virtual ~IUnityAdsInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(UnityAdsInitializationError error, std::string message) = 0;
};

}  // namespace sdk::unityads

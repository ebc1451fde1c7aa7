#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

// The ads test scene's Unity Ads buttons.
class UnityAdsUIHandler : public engine::Behaviour {
  public:
    // The game identifier InitUnityAds starts with.
    std::string GameID;

    // Starts Unity Ads with the current facade's UNITY_ADS; a warning without a facade.
    void InitUnityAdsWithLoadedAdID();
    void InitUnityAds();
    void LoadUnityAds();
    void ShowUnityAds();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "game/ads/mediation/BannerDisplay.h"

namespace game {

// Keeps a scene's banner shown or hidden: every RefreshRate seconds of game time, the first time
// RefreshRate seconds after it starts, it requests a banner or hides the banners.
class BannerDisplayManager : public engine::Behaviour {
  public:
    static constexpr float kDefaultRefreshRate = 5.0f;

    BannerDisplay Display = BannerDisplay::Show;
    // Seconds; a value that is not above 0 is logged and the default is used.
    float RefreshRate = kDefaultRefreshRate;

    void Start() override;
    void RefreshBannerDisplay();
};

}  // namespace game

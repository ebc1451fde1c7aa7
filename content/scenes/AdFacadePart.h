#pragma once

#include "game/ads/mediation/BannerDisplay.h"

namespace engine {
class Scene;
}

namespace content::parts {

// The ad facade object of a scene that offers ads, wired to the gameplay settings asset, with a
// BannerDisplayManager that shows or hides the banner. Nothing when the publisher's services are off.
void AdFacade(engine::Scene& scene, game::BannerDisplay banner);

}  // namespace content::parts

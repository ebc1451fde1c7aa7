#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace app {

// On screen, what the ad SDK stand-ins would show: a full-screen panel while an interstitial or
// rewarded video plays (with its network, unit and the seconds left) and a strip for each visible
// banner. Lives across scene loads; made by the window.
class AdOverlayView : public engine::Behaviour {
  public:
    // Builds the view in the objects kept across loads.
    static void Create(engine::Runtime& runtime);

    void Update() override;

  private:
    engine::Ref<engine::SceneObject> fullScreen_;
    engine::Ref<engine::Text> fullScreenText_;
    engine::Ref<engine::SceneObject> banner_;
    engine::Ref<engine::Text> bannerText_;
};

}  // namespace app

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The rewarded-video button: plays a video from the first network that has one ready (Unity Ads,
// then AppLovin MAX, then Vungle); the facade pays its coins when the network reports the reward.
// Keep it off `UI`'s object: it shows and hides that object.
class WatchVideoGetCoins : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> UI;
    // Shown instead of `UI` while no network has a video; may be unset.
    engine::Ref<engine::SceneObject> NoVideo;
    // Whether a network could show a video at the last test.
    bool CanShow = false;

    void WatchVideoAndGetCoins();
    // After the other behaviours: `UI` shows exactly while a network has a video ready.
    void LateUpdate() override;

  private:
    bool AnyReady();
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class HDK_UIFade;

// Shows one of Objects at a time, changing every DelayPerGameObject seconds (fading out, and in
// again 1.5 s later, through the object's HDK_UIFade when it has one): each object once per cycle
// in random order, never the same one twice in a row. With fewer than two objects there is nothing
// to change to: the one object (if any) stays shown.
class RandomGameObjectEnabler : public engine::Behaviour {
  public:
    static constexpr float kFadeSeconds = 1.5f;

    std::vector<engine::Ref<engine::SceneObject>> Objects;
    float DelayPerGameObject = 5.0f;
    engine::Ref<HDK_UIFade> Fade;
    // Per object: shown in this cycle when it differs from FreeBit.
    std::vector<bool> Checked;
    bool FreeBit = false;
    int LastGameObjectIndex = -1;
    bool DontAnimateIfSingleObject = true;

    void Start() override;
    void ChangeGameObject();
    void FadeGameObjectIn();

  private:
    void Show();
    int Pick();
};

}  // namespace game

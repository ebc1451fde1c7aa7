#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// The D / P / R indicator of the on-screen gear lever (the package's GearLever on the same object).
class GearSettings : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> D;
    engine::Ref<engine::SceneObject> R;
    engine::Ref<engine::SceneObject> P;

    // Bound to the lever's value change: at 0 D shows, from 0.5 below 1 P, at 1 R; values in
    // between leave the indicator as it was.
    void OnValueChanged();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// Lets touches on the see-through parts of an irregular button image pass: from its start, pixels
// with alpha below 0.5 do not hit the image.
class ImageAlphaHitThreshold : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> theButton;

    void Start() override;
};

}  // namespace game

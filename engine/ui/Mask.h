#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything below its object to its object's rectangle, like RectMask2D; the object's own
// graphic draws only with ShowMaskGraphic. The clip is the screen-aligned box around the rectangle,
// whatever the shape of the mask's sprite.
class Mask : public Behaviour {
  public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine

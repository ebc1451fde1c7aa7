/*
 * Sets the alpha hit-test threshold of the object's Image to 0.5 at start, if it has one.
 */
#include "game/ui/effects/ImageAlphaHitThreshold.h"

#include "engine/core/SceneObject.h"

namespace game {

void ImageAlphaHitThreshold::Start() {
    theButton = GetComponent<engine::Image>();
    if (theButton) theButton->SetAlphaHitTestMinimumThreshold(0.5f);
}

}  // namespace game

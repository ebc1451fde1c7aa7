#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace game {

// Two layouts of one screen, for a landscape and a portrait screen: on its object's rectangle (the
// canvas), each frame it checks which way round the screen is and, when that changed, places every
// listed rectangle as the matching layout says. A rectangle listed in only one layout keeps its
// place in the other.
class OrientationLayout : public engine::Behaviour {
  public:
    struct Placement {
        engine::Ref<engine::RectTransform> Rect;
        // Anchor point in the parent (fractions); the anchors collapse onto it.
        engine::Vector2 Anchor;
        engine::Vector2 Pivot;
        // From the anchor, canvas units.
        engine::Vector2 Position;
        engine::Vector2 Size;
    };

    std::vector<Placement> Landscape;
    std::vector<Placement> Portrait;

    void Start() override;
    void LateUpdate() override;
    // Taller than wide; a square screen counts as landscape.
    bool IsPortrait() const;

  private:
    void ApplyIfTurned();

    int applied_ = -1;  // -1 none yet, 0 landscape, 1 portrait
};

}  // namespace game

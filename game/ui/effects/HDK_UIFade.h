#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

// Fades its object's canvas group in or out at FadeSpeed alpha per second of game time, in the
// direction last asked for, until told otherwise. It never turns around by itself; the canvas group
// keeps alpha within 0..1.
class HDK_UIFade : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> Canvas_Group;
    bool TextIn = false;
    bool TextOut = false;
    float FadeSpeed = 1.5f;

    // A direction asked for before the first frame is kept: Start only takes the canvas group.
    void Start() override;
    void Update() override;

    void FadeIn();
    void FadeOut();
};

}  // namespace game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/world/Force.h"

namespace game {

// Keys for playing with a Force: R repulsion, A attraction, N none; the up and down arrows grow and
// shrink its radius by m_Step a second (the object, the force's visible sphere, scales to match).
// m_Text shows the kind.
class ForceController : public engine::Behaviour {
  public:
    engine::Ref<Force> m_Controller;
    float m_Step = 1.0f;
    engine::Ref<engine::Text> m_Text;

    void Update() override;
};

}  // namespace game

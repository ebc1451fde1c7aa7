#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class skidMarks;

// Puffs of smoke where a tyre leaves marks: while the skidMarks on the same object is laying a strip,
// `smoke` (a particle system simulated in world space, so the puffs stay where they rose) emits
// `perSecond` particles at the contact point.
class TyreSmoke : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> smoke;
    float perSecond = 30.0f;

    void LateUpdate() override;

  private:
    engine::Ref<skidMarks> marks_;
    bool looked_ = false;
    float carry_ = 0.0f;
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace game {

// Lets the scene's wind zones blow a rigid body about: a single, never-dying particle of the object's
// own particle system rides with the body, and every physics step the velocity the wind gave it is
// added to the body's. Missing the particle system or the rigid body is logged and does nothing.
class RigidbodyParticleWind : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particlesSystem;
    // The one particle, read and written back each step.
    std::vector<engine::Particle> particles;
    engine::Ref<engine::Rigidbody> rigidbody;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

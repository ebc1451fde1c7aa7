/*
 * Uses one invisible-to-physics particle as a wind probe: whatever velocity the particle system
 * gives it is handed to the rigid body on each physics step.
 */
#include "game/world/RigidbodyParticleWind.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace game {

void RigidbodyParticleWind::Start() {
    particlesSystem = GetObject().GetComponent<engine::ParticleSystem>();
    rigidbody = GetObject().GetComponent<engine::Rigidbody>();
    if (!particlesSystem || !rigidbody) {
        GetLog().Warning("RigidbodyParticleWind " + GetObject().Name() + " needs a ParticleSystem and a Rigidbody on its object; no wind");
        return;
    }
    engine::ParticleSettings settings = particlesSystem->Settings();
    // An endless lifetime keeps the single particle alive, and zero start speed keeps launch
    // velocity from counting as wind.
    settings.startLifetime = {engine::Mathf::Infinity, engine::Mathf::Infinity};
    settings.startSpeed = {0.0f, 0.0f};
    settings.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    settings.maxParticles = 1;
    settings.rateOverTime = 1.0f;
    particlesSystem->SetSettings(settings);
    particlesSystem->Emit(1);
    particlesSystem->GetParticles(particles);
    if (!particles.empty()) {
        particles[0].position = engine::Vector3::Zero();
        particlesSystem->SetParticles(particles);
    }
}

void RigidbodyParticleWind::FixedUpdate() {
    if (!particlesSystem || !rigidbody) return;
    if (particlesSystem->GetParticles(particles) == 0) return;
    // The gain is added and then cleared below, so it counts once: 0.2 gained makes the body 0.2
    // faster, and the next step starts from 0.
    rigidbody->SetVelocity(rigidbody->Velocity() + particles[0].velocity);
    // Follows the body, so the next gain is picked up where the body is.
    particles[0].position = rigidbody->GetObject().GetTransform().Position();
    particles[0].velocity = engine::Vector3::Zero();
    particlesSystem->SetParticles(particles, 1);
}

}  // namespace game

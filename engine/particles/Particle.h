#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle as a ParticleSystem keeps it. Position and velocity are in the system's simulation
// space (world, or the system object's local frame). Size and colour are the values drawn this frame:
// the start values with the over-life factors applied.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    // Seconds lived so far; the particle dies once it reaches startLifetime.
    float age = 0.0f;
    float startLifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float size = 1.0f;
    Color color = Color::White();

    // 0 when born, 1 when it dies.
    float NormalizedAge() const { return startLifetime > 0.0f ? age / startLifetime : 1.0f; }
};

}  // namespace engine

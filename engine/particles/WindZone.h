#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

enum class WindZoneMode { Directional, Spherical };

// A wind that pushes the particles of every ParticleSystem whose external forces are on. Directional
// wind blows along the object's forward everywhere; spherical wind blows outward from the object and
// reaches only within Radius(). Strength is an acceleration, m/s^2.
class WindZone : public Behaviour {
  public:
    WindZoneMode Mode() const { return mode_; }
    void SetMode(WindZoneMode mode) { mode_ = mode; }
    float Strength() const { return strength_; }
    void SetStrength(float strength) { strength_ = strength; }
    // Metres; spherical wind only. Negative values count as 0.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius < 0.0f ? 0.0f : radius; }

    // The acceleration this wind gives a particle at world position `at`.
    Vector3 ForceAt(const Vector3& at) const;
    // The sum over the runtime's enabled wind zones.
    static Vector3 TotalForceAt(Runtime& runtime, const Vector3& at);

    void OnEnable() override;
    void OnDisable() override;

  private:
    WindZoneMode mode_ = WindZoneMode::Directional;
    float strength_ = 1.0f;
    float radius_ = 20.0f;
};

}  // namespace engine

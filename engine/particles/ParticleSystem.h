#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/Particle.h"
#include "engine/render/RenderObjectListener.h"

namespace engine {

class Camera;
class Material;
class Mesh;

enum class ParticleSystemSimulationSpace { Local, World };

// A value drawn uniformly from [min, max] for each new particle (min == max: a constant).
struct ParticleRange {
    float min = 1.0f;
    float max = 1.0f;
};

// `count` particles at once when the cycle's clock passes `time` (seconds from the start of a cycle).
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// What a ParticleSystem emits and how its particles move. Times are seconds, speeds m/s, sizes metres.
struct ParticleSettings {
    // Length of one emission cycle; a looping system starts the next cycle (bursts again) at its end, a
    // one-shot one stops emitting and lets its particles run out. At least 0.05.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{0.5f, 0.5f};
    Color startColor = Color::White();
    // Times the size and colour each particle started with, from birth (start) to death (end), in a
    // straight line.
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;
    Color colorOverLifetimeStart = Color::White();
    Color colorOverLifetimeEnd = Color::White();
    // Multiples of 9.81 m/s^2 downward (negative values rise, like smoke).
    float gravityModifier = 0.0f;
    // Share of the velocity lost per second (0: none, 1: all of it over a second).
    float drag = 0.0f;
    // Wind zones push the particles, scaled by this (0: unaffected).
    float externalForcesMultiplier = 1.0f;
    // Particles per second while playing.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // New particles fly along the object's forward, spread over a cone of this half angle (degrees,
    // 0..180), from a disc of this radius (metres) across the forward.
    float coneAngle = 25.0f;
    float coneRadius = 0.0f;
    // Emission stops while this many are alive. At least 0.
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
};

// Simulates particles on the CPU and draws them as camera-facing quads, all of a system's quads in one
// mesh and one draw call through the MeshFilter and MeshRenderer it adds to its object (with the
// "Particles/Alpha Blended" material unless the renderer already has one). Each frame, live particles
// age, move and fade first; then new ones are emitted (rate and bursts), born at age 0. A particle dies
// once its age reaches its lifetime. The random source is the system's own, seeded by SetRandomSeed,
// so a simulation repeats.
class ParticleSystem : public Behaviour, public RenderObjectListener {
  public:
    // The shader of the default material: texture x _TintColor x the particle's colour, alpha blended.
    static constexpr const char* kShaderName = "Particles/Alpha Blended";

    const ParticleSettings& Settings() const { return settings_; }
    // Takes effect from the next step; live particles keep what they were born with.
    void SetSettings(const ParticleSettings& settings);

    // Starts (or resumes) emitting from the start of a cycle; playing already, it does nothing.
    void Play();
    // No more emission; live particles run out unless `clear`.
    void Stop(bool clear = false);
    // Removes every live particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    // Copies the live particles into `out` (resized to fit); returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` of `in` (all when negative), at most
    // maxParticles. A particle whose age is past its lifetime dies in the next step.
    void SetParticles(const std::vector<Particle>& in, int count = -1);
    // Moves the system on by `seconds`, as a frame does; negative or non-finite values do nothing.
    void Simulate(float seconds);

    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

    // The quads as last built (in the object's local frame), for tests and tools.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    // Rebuilds the quads facing a viewer whose right and up are the given world directions.
    void BuildQuads(const Vector3& viewRight, const Vector3& viewUp);

    void Awake() override;
    void Start() override;
    void Update() override;
    // With a graphics device: the quads facing the main camera, so culling sees this frame's bounds.
    void LateUpdate() override;
    void OnWillRenderObject(Camera& camera) override;

    // The default material of this runtime, shared by every system that has none of its own.
    static std::shared_ptr<Material> DefaultMaterial(Runtime& runtime);

  private:
    float Draw(const ParticleRange& range);
    void EmitOne();
    void EmitForInterval(float from, float to);
    void ApplyOverLife(Particle& p) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    std::mt19937 random_{0x5eed};
    bool playing_ = false;
    // Play or Stop was called, so Start leaves playing alone.
    bool controlled_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::shared_ptr<Mesh> mesh_;
    // What the quads were last built for: the viewer's rotation and the particles' change count.
    Quaternion builtFor_;
    uint64_t changes_ = 1;
    uint64_t builtChanges_ = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsReceiver.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace game {

// On a vehicle body: crash sounds from the impacts of recent collisions. Contacts of each collision
// add up (1 + 2 + ... + n times its relative velocity for n counted contacts, in the vehicle's frame);
// about every `interval` seconds (jittered by intervalRand) the sum becomes this frame's impact. An
// impact speed between middleDamage and greatDamage plays a middle clip, louder the harder; above
// greatDamage a heavy clip at full volume. The source goes through the mixer's first group matching
// "collisions"; without a mixer or such a group it plays straight out (logged once). Without clips of
// a kind, impacts of that kind are logged once and stay silent.
class collisionSound : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    std::shared_ptr<engine::AudioMixer> masterMixer;
    std::vector<std::shared_ptr<engine::AudioClip>> middleSound;
    std::vector<std::shared_ptr<engine::AudioClip>> greatSound;
    engine::Ref<engine::AudioSource> colAudio;
    // Impact speeds, m/s.
    float middleDamage = 20.0f;
    float greatDamage = 100.0f;
    float lastTime = 0.0f;
    // Seconds between impact readings, and the share of it by which each reading may move (0..1).
    float interval = 0.1f;
    float intervalRand = 0.4f;
    float impactSpeed = 0.0f;
    engine::Vector3 sumImpactVelocity;
    engine::Vector3 localImpactVelocity;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Draws a uniform number in [min, max]; replaces the default random source (tests fix it).
    void SetRandomSource(std::function<float(float min, float max)> source) { random_ = std::move(source); }

  private:
    float RandomRange(float min, float max);
    std::shared_ptr<engine::AudioClip> Pick(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                                            const char* kind);
    void Route();

    std::function<float(float, float)> random_;
    std::mt19937 generator_{std::random_device{}()};
    bool routed_ = false;
    bool warnedRoute_ = false;
    bool warnedMiddle_ = false;
    bool warnedGreat_ = false;
};

}  // namespace game

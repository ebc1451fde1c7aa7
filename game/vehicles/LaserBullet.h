#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsReceiver.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A laser bullet fired by a turret (UserControl). It flies straight to its target point at _speed
// per fixed step of unscaled time, whatever the frame rate, and is gone on its first collision or
// after 5 seconds. Hitting an object tagged _wallTags leaves _hitParticle stuck on that object.
// Its object needs a collider and a non-kinematic Rigidbody (without gravity), so that walls
// report the contact.
class LaserBullet : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    std::string _wallTags;
    engine::Template _hitParticle;
    engine::Vector3 targetPos;
    // Metres per second.
    float _speed = 0.0f;
    engine::Ref<engine::Rigidbody> rb;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // The zero point means the gun found no target: the bullet goes at once.
    void GetPoint(engine::Vector3 point);

  private:
    void Vanish();
};

}  // namespace game

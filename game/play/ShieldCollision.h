#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsReceiver.h"

namespace engine {
class Material;
}

namespace game {

// The shield's hit effect: each contact writes where it touched, in the shield's local space, to
// the shield material's "_HitPosition" and restarts "_HitTime" at kHitStart; every frame the time
// falls by 1000 x the fixed step, to 0, and the shader fades the hit out with it.
// It sits on the vehicle's body (which hears the contacts) or on the shield itself; `shield` is the
// object whose renderer and local space are used (unset: this object).
class ShieldCollision : public engine::Behaviour, public engine::PhysicsReceiver {
  public:
    static constexpr float kHitStart = 500.0f;
    static constexpr float kFadePerFixedStep = 1000.0f;

    // Only its emptiness matters: an empty list turns the effect off.
    std::vector<std::string> _collisionTag;
    float hitTime = 0.0f;
    std::shared_ptr<engine::Material> mat;
    engine::Ref<engine::SceneObject> shield;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    engine::SceneObject& Shield() const;
};

}  // namespace game

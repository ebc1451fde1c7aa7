#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// Traffic that backs away from the player while enabled (the level enables it while the player's
// force field is on, through TrafficOFF). Distances in metres.
class MoveAwayFromPlayer : public engine::Behaviour {
  public:
    // The object tagged "Player", found on the first frame.
    engine::Ref<engine::SceneObject> Target;
    // Closer than this (strictly) the object backs off.
    float attackRange = 15.0f;
    float lookAtDistance = 25.0f;
    // To the player, this frame.
    float Distance = 0.0f;
    // Metres per second along the object's own backward axis.
    float moveSpeed = 20.0f;
    // How fast lookAt() turns: the fraction frame time x Damping per frame.
    float Damping = 6.0f;

    void Start() override;
    void Update() override;
    void Attack();
    void lookAt();
};

}  // namespace game

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

// One level of the level scene, as its builder configures it.
struct LevelInfo {
    // Start point: the vehicle takes its position and rotation.
    engine::Ref<engine::SceneObject> PlayerPosition;
    // Root of the objects that belong to this level only; active only while it is played.
    engine::Ref<engine::SceneObject> LevelItem;
    // Coins paid on completion.
    int CashReward = 0;
    // Collisions the player may afford; the one after them fails the level.
    int NoOfChances = 0;
    // Time limit in timer units (60 per second of play).
    float Time = 0.0f;
    // Root of the level's traffic; may be empty.
    engine::Ref<engine::SceneObject> TrafficOBJ;
};

}  // namespace game

/*
 * Finds the tagged object once at the start, then measures the distance to it each frame and steps
 * this object backward while that is under attackRange. Update drives Attack but not lookAt, which
 * turns the object toward the target only when something else calls it.
 */
#include "game/vehicles/traffic/MoveAwayFromPlayer.h"

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

namespace game {

void MoveAwayFromPlayer::Start() {
    Target = GetScene().FindWithTag("Player");
    if (!Target) GetLog().Warning("MoveAwayFromPlayer " + GetObject().Name() + ": no object tagged \"Player\"");
}

void MoveAwayFromPlayer::Update() {
    if (!Target) return;
    Distance = (Target->GetTransform().Position() - GetObject().GetTransform().Position()).Magnitude();
    if (Distance < attackRange) Attack();
}

void MoveAwayFromPlayer::Attack() {
    engine::Transform& t = GetObject().GetTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 20 m/s, a frame
    // of 0.02 s moves the object 0.4 m.
    t.SetPosition(t.Position() - t.Forward() * (moveSpeed * Clock().DeltaTime()));
}

void MoveAwayFromPlayer::lookAt() {
    if (!Target) return;
    engine::Transform& t = GetObject().GetTransform();
    const engine::Vector3 to = Target->GetTransform().Position() - t.Position();
    // On the target's exact position there is no direction to face, so the rotation stays as it
    // is.
    if (to.SqrMagnitude() <= 0.0f) return;
    t.SetRotation(engine::Quaternion::Slerp(t.Rotation(), engine::Quaternion::LookRotation(to), Clock().DeltaTime() * Damping));
}

}  // namespace game

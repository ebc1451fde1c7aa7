/*
 * Applies each enabled turn as a small step scaled by frame time, so the speed does not depend on
 * frame rate; the x turn goes first.
 */
#include "game/world/RotateLoop.h"

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"

namespace game {

void RotateLoop::Update() {
    engine::Transform& t = GetObject().GetTransform();
    const float angle = Speed * Clock().DeltaTime();
    if (RotateX) t.Rotate(engine::Vector3::Right(), angle, engine::Space::Self);
    if (RotateY) t.Rotate(engine::Vector3::Up(), angle, engine::Space::World);
    if (RotateZ) t.Rotate(engine::Vector3::Forward(), angle, engine::Space::World);
}

}  // namespace game

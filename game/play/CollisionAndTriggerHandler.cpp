/*
 * Raises an event when a matching object enters or collides, with a separate flag for each side
 * that drops on firing and returns through a delayed Invoke.
 */
#include "game/play/CollisionAndTriggerHandler.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collision.h"
#include "game/play/PlayerTag.h"

namespace game {

void CollisionAndTriggerHandler::OnTriggerEnter(engine::Collider& other) {
    // Both flags default to false, so a side stays silent until its flag is set.
    if (!isTriggerToBeCalled || !ColliderTagged(other, comparingTag)) return;
    GetLog().Info("Trigger Called");
    // Cleared before the callbacks run, so an entry that arrives while they run is ignored.
    isTriggerToBeCalled = false;
    // Dropped with the behaviour: a removed relay never re-arms.
    Invoke("ReArmTrigger", [this] { isTriggerToBeCalled = true; }, kReArmSeconds);
    triggerCallBack.Invoke();
    if (isDestroyAfterTrigger) GetRuntime().Destroy(this);
}

void CollisionAndTriggerHandler::OnCollisionEnter(const engine::Collision& collision) {
    if (!isCollisionToBeCalled || !collision.object || !ObjectTagged(*collision.object, comparingTag)) return;
    GetLog().Info("Collision called");
    isCollisionToBeCalled = false;
    collisionCallBack.Invoke();
    Invoke("ReArmCollision", [this] { isCollisionToBeCalled = true; }, kReArmSeconds);
    if (isDestroyAfterCollision) GetRuntime().Destroy(this);
}

}  // namespace game

/*
 * Tests an object's own tag first, then that of the Rigidbody found through its parents, so an
 * untagged wheel collider still counts as its tagged vehicle.
 */
#include "game/play/PlayerTag.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool ObjectTagged(const engine::SceneObject& object, std::string_view tag) {
    if (object.CompareTag(tag)) return true;
    if (auto* body = object.GetComponentInParent<engine::Rigidbody>()) return body->GetObject().CompareTag(tag);
    return false;
}

bool ColliderTagged(const engine::Collider& collider, std::string_view tag) {
    return ObjectTagged(collider.GetObject(), tag);
}

}  // namespace game

/*
 * Checks each tag against the collider's own object and then its rigid body's object, stopping at
 * the first match.
 */
#include "game/world/PlayerTags.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

bool IsPlayerCollider(const engine::Collider& collider, std::initializer_list<std::string_view> tags) {
    const engine::SceneObject* body = collider.AttachedRigidbody() ? &collider.AttachedRigidbody()->GetObject() : nullptr;
    for (std::string_view tag : tags)
        if (collider.GetObject().CompareTag(tag) || (body && body->CompareTag(tag))) return true;
    // An empty tag list also ends here and matches nothing.
    return false;
}

}  // namespace game

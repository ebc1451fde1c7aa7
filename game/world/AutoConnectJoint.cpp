/*
 * Joins a character joint on this object to the rigid body of its direct parent as soon as the
 * object awakes. The lookup is not repeated, so joint, parent and body must be in place by then.
 */
#include "game/world/AutoConnectJoint.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void AutoConnectJoint::Awake() {
    auto* joint = GetObject().GetComponent<engine::CharacterJoint>();
    engine::Transform* parent = GetObject().GetTransform().Parent();
    // An object without a parent is treated like one whose parent has no body.
    engine::Rigidbody* body = parent ? parent->GetObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (!joint || !body) {
        GetLog().Warning("AutoConnectJoint " + GetObject().Name() + ": " +
                         (joint ? "the parent has no rigid body" : "no character joint") + "; not connected");
        return;
    }
    joint->SetConnectedBody(body);
}

}  // namespace game

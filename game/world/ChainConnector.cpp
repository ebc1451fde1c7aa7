/*
 * Couples a tagged load to this trigger. The checks come first and leave the load untouched on
 * failure; then the load is moved under the trigger, joined to Parent's body, and the behaviour is
 * destroyed. Last, the mass scales of the vehicles' joints are adjusted.
 */
#include "game/world/ChainConnector.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "packages/vehicle/CarController.h"

namespace game {

void ChainConnector::OnTriggerEnter(engine::Collider& other) {
    if (!Enabled() || GetObject().IsDestroyed()) return;
    engine::SceneObject& load = other.GetObject();
    if (!load.CompareTag(kConnectorTag)) return;
    engine::Rigidbody* body = load.GetComponent<engine::Rigidbody>();
    if (!Parent || !Parent->GetComponent<engine::Rigidbody>() || !body) {
        GetLog().Warning("ChainConnector " + GetObject().Name() + ": " +
                         (body ? "Parent has no rigid body" : "'" + load.Name() + "' has no rigid body") + "; not coupled");
        return;
    }
    load.GetTransform().SetParent(&GetObject().GetTransform(), false);
    // The load is snapped to the trigger before the joint is created, so the bodies are already in
    // their coupled pose when it starts to hold them.
    load.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    load.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    // Without the tag the load fails the test above, so no other ChainConnector can take it.
    load.SetTag("Untagged");
    body->SetIsKinematic(false);
    auto* joint = Parent->AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(body);
    GetObject().GetRuntime().Destroy(this);
    for (vehicle::CarController* car : GetScene().FindObjectsOfType<vehicle::CarController>())
        if (auto* own = car->GetObject().GetComponent<engine::FixedJoint>()) own->SetConnectedMassScale(0.1f);
    // If Parent is a vehicle, the loop may have picked this new joint and set it to 0.1. Setting 1
    // afterwards keeps the coupling at full scale, so this line must stay after the loop.
    joint->SetConnectedMassScale(1.0f);
}

}  // namespace game

/*
 * Reports the vehicle's first arrival by sending a message by name, so this code needs no
 * controller type.
 */
#include "game/play/DestinationPoint.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayerTag.h"

namespace game {

void DestinationPoint::OnTriggerEnter(engine::Collider& other) {
    GetLog().Info("on trigger enter");
    if (!flag || !ColliderTagged(other, kPlayerCarTag)) return;
    // Cleared before the lookup, so a missing controller is warned about once and later entries do
    // nothing more.
    flag = false;
    GetLog().Info("triggered with player car");
    // The stunt controller answers "GameComplete"; it lives in its own scenes.
    if (engine::SceneObject* controller = GetRuntime().FindWithTag("GameController"))
        controller->SendMessage("GameComplete", {}, engine::SendMessageOptions::DontRequireReceiver);
    else
        GetLog().Warning("DestinationPoint on '" + GetObject().Name() + "' found no object tagged \"GameController\"");
}

}  // namespace game

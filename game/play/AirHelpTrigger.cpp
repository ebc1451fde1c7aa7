#include "game/play/AirHelpTrigger.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/play/HelpManager.h"
#include "game/play/PlayerTag.h"

namespace game {

void AirHelpTrigger::OnTriggerEnter(engine::Collider& other) {
    // The removal lands at the end of the frame; more contacts of this step must not ask again.
    if (fired_ || !ColliderTagged(other, kPlayerCarTag)) return;
    fired_ = true;
    if (HelpManager* help = HelpManager::Instance(GetRuntime()))
        help->showAirControlsHelpImage();
    else
        GetLog().Warning("AirHelpTrigger on '" + GetObject().Name() + "' found no HelpManager");
    GetRuntime().Destroy(this);
}

}  // namespace game

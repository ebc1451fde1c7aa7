/*
 * Turns raised facade flags into dialogues: the shared Update does the work, and each subclass
 * only names its flag, template and instance slot.
 */
#include "game/ads/services/DialogueWatchers.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/ads/settings/AdFacadeState.h"

namespace game {

void DialogueWatcher::Update() {
    bool& flag = Flag(GetRuntime().Process<AdFacadeState>());
    if (!flag || !DialogueTemplate()) return;
    // This writes to the facade's own field through the reference, so other watchers see it
    // lowered.
    flag = false;
    Instance() = GetScene().Instantiate(DialogueTemplate());
}

bool& UpdateDialogueShowTest::Flag(AdFacadeState& facade) const {
    return facade.WillShowUpdateDialogueOnMainMenu;
}

bool& PrivacyPolicyCheck::Flag(AdFacadeState& facade) const {
    return facade.WillShowPrivacyDialogue;
}

bool& InformationDialogueCheck::Flag(AdFacadeState& facade) const {
    return facade.WillShowInformationDialogue;
}

}  // namespace game

#include "game/ads/mediation/AdInitializer.h"

namespace game {

// The ad networks are wired in by the mediation layer; until then a screen event shows nothing.
void AdInitializer::HideBannerView() {}
void AdInitializer::ShowGamePlayStartAdd() {}
void AdInitializer::ShowSelectionScreenEntredAd() {}
void AdInitializer::ShowGameplayExitDialogueAdd() {}
void AdInitializer::ShowMainMenuExitDialogueAdd() {}
void AdInitializer::ShowBackToMainMenuScreenAdd() {}

}  // namespace game

/*
 * Ties the class names and method names used as strings to the two ad behaviours and their member
 * functions, so an object's behaviour can be found and called by text.
 */
#include "game/ads/mediation/AdsMediationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/mediation/BannerDisplayManager.h"

namespace game {

void RegisterAdsMediationTypes(engine::TypeRegistry& registry) {
    // The entries here are instance methods, so static screen hooks take part through their
    // NonStatic twins. A string must keep matching what a scene stores even if the C++ method is
    // renamed.
    registry.Register<AdInitializer>("AdInitializer")
        .Message("ShowStartButtonPressAddNonStatic", &AdInitializer::ShowStartButtonPressAddNonStatic)
        .Message("ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic)
        .Message("ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic)
        .Message("ShowGameCompleteScreenAddNonStatic", &AdInitializer::ShowGameCompleteScreenAddNonStatic)
        .Message("ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic)
        .Message("ShowBackToMainMenuScreenAddNonStatic", &AdInitializer::ShowBackToMainMenuScreenAddNonStatic)
        .Message("ShowSelectionScreenEntredAdNonStatic", &AdInitializer::ShowSelectionScreenEntredAdNonStatic)
        .Message("ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic)
        .Message("HideBannerViewNonStatic", &AdInitializer::HideBannerViewNonStatic)
        .Message("InitializeApplicationBrand", &AdInitializer::InitializeApplicationBrand)
        .Message("LoadUnityAds", &AdInitializer::LoadUnityAds);
    // The same string names the repeating call set up in BannerDisplayManager::Start.
    registry.Register<BannerDisplayManager>("BannerDisplayManager")
        .Message("RefreshBannerDisplay", &BannerDisplayManager::RefreshBannerDisplay);
}

}  // namespace game

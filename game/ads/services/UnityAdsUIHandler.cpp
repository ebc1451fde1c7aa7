/*
 * Forwards button presses to the runtime's UnityAdsHandler; the two start methods differ only in
 * whether the game identifier comes from the facade or from the GameID field.
 */
#include "game/ads/services/UnityAdsUIHandler.h"

#include "engine/core/Runtime.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/networks/UnityAdsHandler.h"

namespace game {

void UnityAdsUIHandler::InitUnityAdsWithLoadedAdID() {
    AdInitializer::State& state = GetRuntime().Process<AdInitializer::State>();
    AdInitializer* facade = state.intance.Get();
    // Without a facade there is no identifier to pass, so Initialize is not called.
    if (!facade) {
        GetLog().Warning("No AdInitializer in the scene; Unity Ads not started");
        return;
    }
    UnityAdsHandler::Instance(GetRuntime()).Initialize(facade->GetUnityAdsGameID());
}

void UnityAdsUIHandler::InitUnityAds() {
    UnityAdsHandler::Instance(GetRuntime()).Initialize(GameID);
}

void UnityAdsUIHandler::LoadUnityAds() {
    UnityAdsHandler::Instance(GetRuntime()).LoadAd();
}

void UnityAdsUIHandler::ShowUnityAds() {
    UnityAdsHandler::Instance(GetRuntime()).ShowAd();
}

}  // namespace game

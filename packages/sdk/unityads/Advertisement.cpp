/*
 * Forwards the static ad calls to the current runtime's UnityAdsStandIn, looked up again on each
 * call, and keeps no state of its own. Results go to listener objects instead of callback lists;
 * their pointers are passed on as given, without a null check or a change of ownership here.
 */
#include "packages/sdk/unityads/Advertisement.h"

#include "packages/sdk/unityads/UnityAdsStandIn.h"

namespace sdk::unityads {

void Advertisement::Initialize(const std::string& gameId, bool testMode,
                               IUnityAdsInitializationListener* initializationListener) {
    UnityAdsStandIn::Current("Advertisement::Initialize")
        .Initialize(gameId, testMode, initializationListener);
}

bool Advertisement::isInitialized() {
    return UnityAdsStandIn::Current("Advertisement::isInitialized").IsInitialized();
}

void Advertisement::Load(const std::string& placementId, IUnityAdsLoadListener* loadListener) {
    UnityAdsStandIn::Current("Advertisement::Load").Load(placementId, loadListener);
}

void Advertisement::Show(const std::string& placementId, IUnityAdsShowListener* showListener) {
    UnityAdsStandIn::Current("Advertisement::Show").Show(placementId, showListener);
}

}  // namespace sdk::unityads

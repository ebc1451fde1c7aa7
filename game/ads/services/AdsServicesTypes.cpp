/*
 * Binds string names to the behaviour classes of the ads services, and message names to the member
 * functions that handle them. Each Register call starts one type, and the Message calls chained to
 * it belong to that type alone. The strings are separate from the C++ names, so renaming a class
 * or method leaves the registered name as it was.
 */
#include "game/ads/services/AdsServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/services/DialogueWatchers.h"
#include "game/ads/services/IconAdHandler.h"
#include "game/ads/services/IconAdPosition.h"
#include "game/ads/services/PublisherDialogues.h"
#include "game/ads/services/RatingDialogueHandler.h"
#include "game/ads/services/RatingSystem.h"
#include "game/ads/services/ShowMoreApsIcons.h"
#include "game/ads/services/UnityAdsUIHandler.h"

namespace game {

void RegisterAdsServicesTypes(engine::TypeRegistry& registry) {
    registry.Register<RatingSystem>("RatingSystem");
    // NotNowButtonPressed is also registered for UpdateDialogueHandler below; each type binds the
    // name to its own method, so the two do not clash.
    registry.Register<RatingDialogueHandler>("RatingDialogueHandler")
        .Message("RateButtonPressed", &RatingDialogueHandler::RateButtonPressed)
        .Message("NotNowButtonPressed", &RatingDialogueHandler::NotNowButtonPressed)
        .Message("RemindMeLatterButtonPressed", &RatingDialogueHandler::RemindMeLatterButtonPressed)
        .Message("DoneRating", &RatingDialogueHandler::DoneRating);
    registry.Register<IconAdHandler>("IconAdHandler").Message("IconAdDidPressed", &IconAdHandler::IconAdDidPressed);
    registry.Register<IconAdPosition>("IconAdPosition");
    registry.Register<ShowMoreApsIcons>("ShowMoreApsIcons");
    // The three dialogue watchers take no messages because they work from Update, polling the
    // facade's flags. Their base DialogueWatcher is abstract and so is not registered itself.
    registry.Register<UpdateDialogueShowTest>("UpdateDialogueShowTest");
    registry.Register<PrivacyPolicyCheck>("PrivacyPolicyCheck");
    registry.Register<InformationDialogueCheck>("InformationDialogueCheck");
    registry.Register<UpdateDialogueHandler>("UpdateDialogueHandler")
        .Message("UpdateButtonPress", &UpdateDialogueHandler::UpdateButtonPress)
        .Message("NotNowButtonPressed", &UpdateDialogueHandler::NotNowButtonPressed);
    registry.Register<PrivacyPolicyHandler>("PrivacyPolicyHandler")
        .Message("PrivacyButtonPress", &PrivacyPolicyHandler::PrivacyButtonPress);
    registry.Register<InformationDialogueHandler>("InformationDialogueHandler")
        .Message("DoneInformation", &InformationDialogueHandler::DoneInformation);
    // These names lead straight to the handler's methods, so a method whose signature changes must
    // still fit what Message accepts.
    registry.Register<UnityAdsUIHandler>("UnityAdsUIHandler")
        .Message("InitUnityAdsWithLoadedAdID", &UnityAdsUIHandler::InitUnityAdsWithLoadedAdID)
        .Message("InitUnityAds", &UnityAdsUIHandler::InitUnityAds)
        .Message("LoadUnityAds", &UnityAdsUIHandler::LoadUnityAds)
        .Message("ShowUnityAds", &UnityAdsUIHandler::ShowUnityAds);
}

}  // namespace game

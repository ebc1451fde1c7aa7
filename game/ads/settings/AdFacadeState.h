#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/ads/settings/ApplicationBrand.h"
#include "game/ads/settings/IconAd.h"

namespace engine {
class Runtime;
}

namespace game {

// The ad facade's state that lives for the process (the static side of AdInitializer), filled by
// the ad settings file, the brand file and the publisher start-up, and read by the ad choice, the
// facade and the dialogues. One per runtime: runtime.Process<AdFacadeState>(). Initial values are
// those at process start.
class AdFacadeState {
  public:
    explicit AdFacadeState(engine::Runtime& runtime) : runtime_(runtime) {}

    // Kept for the daily rewards screen, which reads and sets it.
    bool DailyRewardCheck = false;
    // The ad settings file has a live update dialogue; after start-up: the update dialogue is due.
    bool ShouldShowUpdateDialogue = false;
    bool ShouldShowPrivacyDialogue = false;
    bool ShouldShowInformationDialogue = false;
    bool WillShowInformationDialogue = false;
    std::string InformationDialogueText;
    std::string InformationDialogueHeading;
    float InformationDialogueVersion = 0.0f;
    bool WillShowPrivacyDialogue = false;
    // The live version announced by the ad settings file.
    float UpdateDialogueVersion = 0.0f;
    std::string UpdateDialogueText;
    std::string PrivacyDialogueText;
    std::string PrivacyDialogueURL;
    // Launches to let pass between two update dialogues.
    int UpdateDialogueSkipCount = 0;
    bool WillShowUpdateDialogueOnMainMenu = false;
    int TotalFailuresToTest = 10;
    int CurrentFailureIndex = 0;
    int TotalBannerFailuresToTest = 10;
    int CurrentBannerFailureIndex = 0;
    // Seconds between two interstitials; 0 until start-up copies the publisher settings' value.
    float AD_SHOW_DELAY = 0.0f;
    // The ad networks have been started in this process.
    bool initialized = false;
    // Game time of the last interstitial dispatched; -1: none yet.
    float LastTime = -1.0f;
    // Cross-promotion icons from the ad settings file; empty until a file names some.
    std::vector<IconAd> Icons;
    // Seconds each icon stays before the next.
    float DelayPerIconAd = 0.0f;

    // The Chartboost SDK's Android application identifier and signature, from the ad settings
    // file. The signature is a secret: never log it.
    std::string ChartboostAppID;
    std::string ChartboostAppSignature;

    // The AdColony application and interstitial zone copied at start-up; AdColony shows nothing,
    // so nothing else reads them.
    std::string AdColonyAppID;
    std::string AdColonyInterstitialZoneID;

    // The rating prompt's EventDidOccur, set by the rating system when it is made; the facade
    // reports "StartButtonPress", "GameStart", ... through it. Empty: no rating prompt in this game.
    std::function<void(const std::string& eventName)> RatingEventDidOccur;
    // Opens the daily reward screen of the scene's daily rewards handler, set by that handler.
    // Empty: the scene has none.
    std::function<void()> OpenDailyRewardScreen;

    // The brand in use. It is the publisher settings asset's Brand record itself, so what the brand
    // file writes here is what KIROSettings readers see.
    ApplicationBrand& SelectedBrand();

  private:
    engine::Runtime& runtime_;
};

}  // namespace game

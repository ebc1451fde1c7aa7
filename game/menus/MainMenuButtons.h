#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

struct ApplicationBrand;

// The main menu that moves to separate scenes: level selection, store and products. It also opens
// the rating dialogue on some menu visits of a run and forwards the publisher's link buttons to the
// ad facade. Its operations are bound to the menu's buttons.
class MainMenuButtons : public engine::Behaviour {
  public:
    static constexpr const char* kRateUsDialogueName = "RateUsDialogue";
    static constexpr const char* kStoreBackSceneKey = "StoreBackScene";
    static constexpr const char* kProductBackSceneKey = "ProductBackScene";

    // Looked up by kRateUsDialogueName on the first frame when not set; may stay empty.
    engine::Ref<engine::SceneObject> RateusDialogue;
    // The facade's brand record, taken on the first frame; null without a facade.
    ApplicationBrand* Brand = nullptr;

    void Start() override;

    void StartButtonPressed();
    void StoreButtonPressed();
    void ProductsPurchaseButtonPressed();
    void ShowGameCompleteAd();
    void CloseRateUs();
    void MoreAppsButtonClick();
    void RateUsButtonClick();
    void PrivacyPolicyButtonPress();
    void MoreAppsCBButtonClick();
    void FBButtonClick();
    void TwitterButtonClick();
    void GPlusButtonClick();
    void YoutubeButtonClick();
    void InstaButtonClick();

    // Whether the rating dialogue opens on the menu visit counted `n` (0 for the first of the run):
    // the 2nd visit, then every third one (n = 1, 3, 6, 9, ...).
    static bool RatingDialogueOnVisit(int n);
};

}  // namespace game

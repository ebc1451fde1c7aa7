/*
 * Drives the main menu's buttons and its rating dialogue. Start settles the dialogue from a visit
 * counter that is kept outside this object, so the count carries on when the menu is loaded again.
 * The button methods either load another scene or pass the press on to AdInitializer, and keep no
 * state here.
 */
#include "game/menus/MainMenuButtons.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/settings/AdFacadeState.h"
#include "game/shell/KIROApplication.h"
#include "game/ui/animation/UIViewAnimationEvents.h"

namespace game {

// The lower bound keeps the first visit out, as 0 % 3 is also 0.
bool MainMenuButtons::RatingDialogueOnVisit(int n) { return n >= 1 && (n == 1 || n % 3 == 0); }

void MainMenuButtons::Start() {
    engine::Runtime& runtime = GetRuntime();
    if (!RateusDialogue) RateusDialogue = runtime.Find(kRateUsDialogueName);
    if (AdFacadeState* facade = AdInitializer::Facade()) Brand = &facade->SelectedBrand();
    // Hidden first, so the dialogue shows only when the visit count asks for it.
    if (RateusDialogue) RateusDialogue->SetActive(false);
    // A reference to the run's counter, tested before it is raised: the first visit tests 0 and
    // leaves 1.
    int& visits = KIROApplication::MainMenuDisplayCount(runtime);
    if (RatingDialogueOnVisit(visits) && RateusDialogue) RateusDialogue->SetActive(true);
    ++visits;
}

void MainMenuButtons::StartButtonPressed() {
    KIROApplication::LoadLevel(GetRuntime(), "LevelSelection");
    AdInitializer::ShowStartButtonPressAdd();
}

void MainMenuButtons::StoreButtonPressed() {
    // The scene to go back to is stored before the load is asked for.
    GetRuntime().Store().SetString(kStoreBackSceneKey, "MainMenu");
    KIROApplication::LoadLevel(GetRuntime(), "Store");
}

void MainMenuButtons::ProductsPurchaseButtonPressed() {
    GetRuntime().Store().SetString(kProductBackSceneKey, "MainMenu");
    KIROApplication::LoadLevel(GetRuntime(), "ProductPurchase");
}

void MainMenuButtons::ShowGameCompleteAd() { AdInitializer::ShowGameCompleteScreenAdd(); }

void MainMenuButtons::CloseRateUs() {
    if (RateusDialogue) HideView(*RateusDialogue);
}

void MainMenuButtons::MoreAppsButtonClick() { AdInitializer::MoreAppsButtonPress(); }
void MainMenuButtons::RateUsButtonClick() { AdInitializer::RateUsButtonPress(); }
void MainMenuButtons::PrivacyPolicyButtonPress() { AdInitializer::PrivacyPolicyButtonPress(); }
void MainMenuButtons::MoreAppsCBButtonClick() { AdInitializer::ShowCBMoreApps(); }
void MainMenuButtons::FBButtonClick() { AdInitializer::FBButtonClick(); }
void MainMenuButtons::TwitterButtonClick() { AdInitializer::TwitterButtonClick(); }
void MainMenuButtons::GPlusButtonClick() { AdInitializer::GPlusButtonClick(); }
void MainMenuButtons::YoutubeButtonClick() { AdInitializer::YoutubeButtonClick(); }
void MainMenuButtons::InstaButtonClick() { AdInitializer::InstagramButtonClick(); }

}  // namespace game

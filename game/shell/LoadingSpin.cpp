/*
 * Shows a spinner, then loads a fixed scene after a short delay. Both load methods call
 * ShowSpinner before they schedule the load with Invoke, so the overlay is up while the delay
 * runs.
 */
#include "game/shell/LoadingSpin.h"

#include "engine/core/Runtime.h"

namespace game {

void LoadingSpin::Start() {
    if (LoadingBg) LoadingBg->SetActive(false);
}

void LoadingSpin::ShowSpinner() {
    // A press may come with the clock slowed or stopped; the wait runs at normal speed.
    Clock().SetTimeScale(1.0f);
    if (LoadingBg) LoadingBg->SetActive(true);
    for (auto& o : LoadingRawData)
        if (o) o->SetActive(false);
}

void LoadingSpin::GamePlayLoading() {
    ShowSpinner();
    GetLog().Info("GamePlay");
    Invoke(
        "GamePlayLoading", [this] { GetRuntime().Scenes().LoadScene("Gameplay"); }, 1.0f);
}

void LoadingSpin::MainMenuLoading() {
    ShowSpinner();
    GetLog().Info("MainMenu");
    Invoke(
        "MainMenuLoading",
        [this] {
            GetLog().Info("MainMenuCalled");
            GetRuntime().Scenes().LoadScene("MainMenu");
        },
        0.3f);
}

}  // namespace game

/*
 * Runs the level selection from the stored progress. Start picks one of the button layouts,
 * repairs the unlocked count, collects the layout's children as level buttons and locks or unlocks
 * each. A tap then only moves the selection held in sLevelNo; the choice reaches the store when
 * Next is pressed, just before the gameplay scene is loaded. The other buttons leave for their
 * scenes, with the store and products screens first being told where their back should lead.
 */
#include "game/menus/SelectionSceneButtons.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelSelectionButton.h"
#include "game/shell/KIROApplication.h"
#include "game/shell/KIROGameplaySettings.h"
#include "game/shell/LevelProgress.h"
#include "game/ui/sound/SoundController.h"

namespace game {

void SelectionSceneButtons::Start() {
    engine::Runtime& runtime = GetRuntime();
    engine::KeyValueStore& store = runtime.Store();
    SelectedLevelButtonStyle = KIROGameplaySettings::Instance(runtime).ButtonsTypeInLevelSelectionIndex;
    // Written before the early return below, so the store holds this screen's count even when no
    // layout is set.
    store.SetInt(LevelProgress::kTotalLevelsKey, kLevelCount);

    // True only if there is no usable layout, either because the list is empty or because every
    // entry is.
    NotUsed = true;
    for (const auto& parent : LevelButtonStyleParents)
        if (parent) NotUsed = false;
    if (NotUsed) return;  // buttons stay as the scene laid them out

    // All layouts are hidden first, so that just the chosen one shows whatever the scene had
    // active.
    for (const auto& parent : LevelButtonStyleParents)
        if (parent) parent->SetActive(false);
    const int styles = static_cast<int>(LevelButtonStyleParents.size());
    // The range is tested before the entry is read. The search for a fallback needs no bound,
    // because NotUsed being false means at least one entry is set.
    if (SelectedLevelButtonStyle < 0 || SelectedLevelButtonStyle >= styles ||
        !LevelButtonStyleParents[SelectedLevelButtonStyle]) {
        // The settings name a layout this screen does not have: the first one it has serves.
        int fallback = 0;
        while (!LevelButtonStyleParents[fallback]) ++fallback;
        GetLog().Warning("Level selection has no button style " + std::to_string(SelectedLevelButtonStyle) +
                         "; showing style " + std::to_string(fallback));
        SelectedLevelButtonStyle = fallback;
    }
    LevelButtonsParent = LevelButtonStyleParents[SelectedLevelButtonStyle];
    LevelButtonsParent->SetActive(true);

    TotalLevels = store.GetInt(LevelProgress::kTotalLevelsKey, kLevelCount);
    GetLog().Info("Getting Total Levels " + std::to_string(TotalLevels));

    UnlockedLevelsCount = store.GetInt(LevelProgress::kUnlockedLevelsCountKey, 0);
    // A count that is too large is only reported, not changed: with 15 stored for 10 levels, the
    // loop below opens all ten and the store keeps 15.
    if (UnlockedLevelsCount < 0 || UnlockedLevelsCount > TotalLevels)
        GetLog().Warning("Stored \"UnlockedLevelsCount\" " + std::to_string(UnlockedLevelsCount) +
                         " is outside the " + std::to_string(TotalLevels) + " levels; " +
                         (UnlockedLevelsCount < 0 ? "only the first is open" : "all are open"));
    // The first level is open from the start. A missing, zero or negative count becomes 1 and is
    // written back, so other readers of the store agree with this screen.
    if (UnlockedLevelsCount < 1) {
        UnlockedLevelsCount = 1;
        store.SetInt(LevelProgress::kUnlockedLevelsCountKey, 1);
    }

    LevelButtons.clear();
    engine::Transform& parent = LevelButtonsParent->GetTransform();
    // A child's position is its level number, so the order of the buttons under the parent
    // matters.
    for (int i = 0; i < parent.ChildCount(); ++i) LevelButtons.emplace_back(&parent.GetChild(i)->GetObject());
    const int buttons = static_cast<int>(LevelButtons.size());
    if (buttons != TotalLevels)
        GetLog().Warning("Level selection has " + std::to_string(buttons) + " level buttons for " +
                         std::to_string(TotalLevels) + " levels; " +
                         (buttons > TotalLevels ? "the extra ones stay locked"
                                                : "the levels without one cannot be picked"));

    // A button past the last level has no level to start, so it stays locked too.
    for (int j = 0; j < buttons; ++j) {
        LevelSelectionButton* button = ButtonAt(j);
        // A child without a LevelSelectionButton is passed over but keeps its place, so the
        // buttons after it still match their levels.
        if (!button) continue;
        if (j < TotalLevels && j < UnlockedLevelsCount)
            button->UnlockButton();
        else
            button->LockButton();
    }
    // Checked after the stored count has been repaired. A preset level that is locked or past the
    // end falls back to the first.
    if (!LevelProgress::IsUnlocked(store, sLevelNo) || sLevelNo >= TotalLevels) sLevelNo = 0;
    ShowSelection();
}

void SelectionSceneButtons::LevelDidSelected(int no) {
    const bool inRange = no >= 0 && no < TotalLevels;
    // Without a layout Start returns before reading the unlocked count, which stays at 0, so the
    // lock test is skipped there and only the range counts.
    if (!inRange || (!NotUsed && no >= UnlockedLevelsCount)) {
        GetLog().Warning("Level " + std::to_string(no) + (inRange ? " is locked" : " is not a level") +
                         "; still level " + std::to_string(sLevelNo));
        return;
    }
    sLevelNo = no;
    ShowSelection();
    Click();
}

void SelectionSceneButtons::NextButtonPressed() {
    // Stored 0-based: the level shown as "PLAY LEVEL 3" is saved as 2.
    GetRuntime().Store().SetInt(LevelProgress::kSelectedLevelKey, sLevelNo);
    KIROApplication::LoadLevel(GetRuntime(), kGamePlaySceneName);
    Click();
}

void SelectionSceneButtons::BackButtonPress() {
    KIROApplication::LoadLevel(GetRuntime(), kMainMenuSceneName);
    Click();
}

void SelectionSceneButtons::StoreButtonPressed() {
    // The store screen's back reads this name and returns here.
    GetRuntime().Store().SetString("StoreBackScene", kSceneName);
    KIROApplication::LoadLevel(GetRuntime(), kStoreSceneName);
    Click();
}

void SelectionSceneButtons::ProductsPurchaseButtonPressed() {
    // Unlike the store, the products screen goes back to the main menu and not to this screen.
    GetRuntime().Store().SetString("ProductBackScene", kMainMenuSceneName);
    KIROApplication::LoadLevel(GetRuntime(), kProductPurchaseSceneName);
    Click();
}

// Null for a number outside the buttons, an empty entry or a child without the component, so
// callers must test the result.
LevelSelectionButton* SelectionSceneButtons::ButtonAt(int level) const {
    if (level < 0 || level >= static_cast<int>(LevelButtons.size()) || !LevelButtons[level]) return nullptr;
    return LevelButtons[level]->GetComponent<LevelSelectionButton>();
}

// Sets every button, not just the new one, so the earlier selection is cleared in the same pass.
void SelectionSceneButtons::ShowSelection() {
    for (int j = 0; j < static_cast<int>(LevelButtons.size()); ++j)
        if (LevelSelectionButton* button = ButtonAt(j)) button->SetSelected(j == sLevelNo);
    if (SelectedLevelText) SelectedLevelText->SetText("PLAY LEVEL " + std::to_string(sLevelNo + 1));
}

void SelectionSceneButtons::Click() {
    if (sounds) sounds->ButtonClick();
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Text;
}

namespace game {

class LevelSelectionButton;
class SoundController;

// The level selection's controller: locks and unlocks the level buttons from the stored progress on
// its first frame, remembers the level tapped, and starts it (or opens the other screens) through
// the loading scene. Its operations are bound to the screen's buttons.
class SelectionSceneButtons : public engine::Behaviour {
  public:
    static constexpr const char* kSceneName = "LevelSelection";
    static constexpr const char* kGamePlaySceneName = "GamePlay";
    static constexpr const char* kMainMenuSceneName = "MainMenu";
    static constexpr const char* kStoreSceneName = "Store";
    static constexpr const char* kProductPurchaseSceneName = "ProductPurchase";
    // The screen always offers this many levels, whatever the settings asset says.
    static constexpr int kLevelCount = 10;

    int sLevelNo = 0;
    int TotalLevels = kLevelCount;
    engine::Ref<SoundController> sounds;
    engine::Ref<engine::SceneObject> LevelButtonsParent;
    std::vector<engine::Ref<engine::SceneObject>> LevelButtons;
    int UnlockedLevelsCount = 0;
    // One parent per button style, each holding one button per level in level order; entries may be
    // empty.
    std::vector<engine::Ref<engine::SceneObject>> LevelButtonStyleParents;
    int SelectedLevelButtonStyle = 0;
    bool NotUsed = false;
    // Names the level Next would start ("PLAY LEVEL 3"); may be empty.
    engine::Ref<engine::Text> SelectedLevelText;

    void Start() override;

    // `no` is 0-based. A number outside the levels, or of a locked level, is refused with a warning.
    void LevelDidSelected(int no);
    void NextButtonPressed();
    void BackButtonPress();
    void StoreButtonPressed();
    void ProductsPurchaseButtonPressed();

  private:
    LevelSelectionButton* ButtonAt(int level) const;
    void ShowSelection();
    void Click();
};

}  // namespace game

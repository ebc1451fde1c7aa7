#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/play/TutorialHelp.h"

namespace game {

// Walks the player through Tutorial in order: each step's help shows after its Delay, and the
// step's button reports it done (TutorialHelpDidCompleted with the step's index). Finishing the last
// step ends the tutorial: the UI goes, every taught control shows and the manager removes itself.
class TutorialManager : public engine::Behaviour {
  public:
    std::vector<TutorialHelp> Tutorial;
    int CurrentHelpToShowShownIndex = 0;
    engine::Ref<engine::SceneObject> TutorialUIParent;
    // Set to 1 in the store when the tutorial ends, so a scene can leave it out next time; empty
    // for a tutorial that is not remembered.
    std::string DoneKey;

    void Start() override;

    void TutorialHelpDidCompleted(int ind);
    void ScheduleHelpWithIndex(int ind);
    void ShowHelp();
    void AllHelpDone();

  private:
    bool done_ = false;
};

}  // namespace game

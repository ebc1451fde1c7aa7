/*
 * Runs the steps as a chain: scheduling a step records its index, a delayed call shows whichever
 * step is recorded, and a completion report hides that step and schedules the next. A report
 * counts only when it matches the recorded index, except that the last index ends the tutorial.
 * Once done_ is set, scheduling, showing and reporting do nothing.
 */
#include "game/play/TutorialManager.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TutorialManager::Start() {
    CurrentHelpToShowShownIndex = 0;
    SetShown(TutorialUIParent, true);
    for (const TutorialHelp& step : Tutorial) {
        SetShown(step.HelpGO, false);
        SetShown(step.GoOnCompletion, false);
        SetShown(step.ControlGO, false);
    }
    ScheduleHelpWithIndex(0);
}

void TutorialManager::ScheduleHelpWithIndex(int ind) {
    if (done_ || ind < 0 || ind >= static_cast<int>(Tutorial.size())) return;
    CurrentHelpToShowShownIndex = ind;
    // One step waits at a time: an earlier step's pending show would reveal this one early.
    CancelInvoke("ShowHelp");
    Invoke(
        "ShowHelp", [this] { ShowHelp(); }, Tutorial[static_cast<size_t>(ind)].Delay);
}

void TutorialManager::ShowHelp() {
    const int ind = CurrentHelpToShowShownIndex;
    if (done_ || ind < 0 || ind >= static_cast<int>(Tutorial.size())) return;
    const TutorialHelp& step = Tutorial[static_cast<size_t>(ind)];
    // A missing help is only logged; the step's control still appears.
    if (!step.HelpGO)
        GetLog().Warning("TutorialManager on '" + GetObject().Name() + "': step " + std::to_string(ind) +
                         " has no help to show");
    SetShown(step.HelpGO, true);
    SetShown(step.ControlGO, true);
}

void TutorialManager::TutorialHelpDidCompleted(int ind) {
    if (done_) return;
    const int count = static_cast<int>(Tutorial.size());
    if (ind < 0 || ind >= count) {
        GetLog().Warning("TutorialManager on '" + GetObject().Name() + "': no step " + std::to_string(ind));
        return;
    }
    // The last index ends the tutorial whichever step is current: with 3 steps that is index 2.
    // done_ is then set, so the scheduling below returns at once.
    if (ind == count - 1) AllHelpDone();
    // Drops a late or repeated report: once step 1 is finished the recorded index is 2, so a
    // second report for 1 changes nothing.
    if (ind != CurrentHelpToShowShownIndex) return;
    const TutorialHelp& step = Tutorial[static_cast<size_t>(ind)];
    SetShown(step.HelpGO, false);
    SetShown(step.GoOnCompletion, true);
    ScheduleHelpWithIndex(ind + 1);
}

void TutorialManager::AllHelpDone() {
    if (done_) return;
    done_ = true;
    CancelInvoke("ShowHelp");
    if (TutorialUIParent) GetRuntime().Destroy(TutorialUIParent.Get());
    // A step that teaches no control has nothing to hand over.
    for (const TutorialHelp& step : Tutorial) SetShown(step.ControlGO, true);
    if (!DoneKey.empty()) Store().SetInt(DoneKey, 1);
    GetRuntime().Destroy(this);
}

}  // namespace game

/*
 * Measures how long the player's vehicle stays in the bay and completes the level when the fill
 * reaches maxValue. The stay callback sets IsParked, Update adds frame time while it is set, and
 * the exit callback clears it. The controller found in Start supplies the indicator, the emoji and
 * the level's end state.
 */
#include "game/play/PerfectParking.h"

#include <algorithm>

#include "engine/core/GameClock.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/play/GameplayController.h"
#include "game/play/PlayerTag.h"

namespace game {

void PerfectParking::Start() {
    gpController = GetScene().FindObjectOfType<GameplayController>(true);
}

void PerfectParking::ShowIndicator(bool shown) {
    if (!gpController || !gpController->Parking) return;
    // The indicator's parent is switched, so whatever else sits under it shows and hides too.
    if (engine::Transform* parent = gpController->Parking->GetTransform().Parent())
        parent->GetObject().SetActive(shown);
}

void PerfectParking::OnTriggerStay(engine::Collider& other) {
    if (!ColliderTagged(other, kPlayerTag)) return;
    // After the end the vehicle may stand on in the bay; it has been paid for.
    if (gpController && gpController->LevelEnded()) return;
    IsParked = true;
    ShowIndicator(true);
}

void PerfectParking::OnTriggerExit(engine::Collider& other) {
    if (!ColliderTagged(other, kPlayerTag)) return;
    // TimeValue is kept while the fill is emptied, so a return resumes the sum: 2 seconds, then 1
    // more, shows 0.6.
    IsParked = false;
    ShowIndicator(false);
    if (gpController && gpController->Parking)
        if (auto* fill = gpController->Parking->GetComponent<engine::Image>()) fill->SetFillAmount(0.0f);
}

void PerfectParking::Update() {
    if (!IsParked) return;
    TimeValue += Clock().DeltaTime();
    // The min and max keep the bounds in order for a negative maxValue, as std::clamp requires.
    value = std::clamp(maxValue * (TimeValue * kFillRate), std::min(0.0f, maxValue), std::max(0.0f, maxValue));
    if (gpController && gpController->Parking)
        if (auto* fill = gpController->Parking->GetComponent<engine::Image>()) fill->SetFillAmount(value);
    if (gpController && gpController->SmilingEmoji) gpController->SmilingEmoji->SetActive(true);
    if (value >= maxValue) {
        ShowIndicator(false);
        // Cleared before completing, so the next Update does not complete the level again by
        // itself.
        IsParked = false;
        if (gpController) gpController->LevelComplete();
    }
}

}  // namespace game

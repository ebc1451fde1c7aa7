/*
 * Converts a rate per second into whole particles per frame while the skidMarks component reports
 * skidding. That component is looked up once, on the first LateUpdate.
 */
#include "game/vehicles/TyreSmoke.h"

#include <cmath>

#include "engine/core/GameClock.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/vehicles/skidMarks.h"

namespace game {

void TyreSmoke::LateUpdate() {
    if (!looked_) {
        looked_ = true;
        marks_ = GetComponent<skidMarks>();
    }
    if (!marks_ || !smoke || !marks_->skidding) {
        // Dropping the remainder makes each skid start counting from zero.
        carry_ = 0.0f;
        return;
    }
    smoke->GetTransform().SetPosition(marks_->hit.point);
    // At 30 per second and 60 frames per second this adds 0.5, so one particle leaves every second
    // frame.
    carry_ += perSecond * Clock().DeltaTime();
    const int n = static_cast<int>(std::floor(carry_));
    carry_ -= static_cast<float>(n);
    if (n > 0) smoke->Emit(n);
}

}  // namespace game

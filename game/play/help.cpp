/*
 * Flips a flag on the H key during physics steps and draws the legend box in each GUI pass while
 * the flag is clear.
 */
#include "game/play/help.h"

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/ImmediateGui.h"

namespace game {

void help::FixedUpdate() {
    const auto frame = static_cast<uint64_t>(Clock().FrameCount());
    // Two steps in one frame would see the same press and flip the flag twice, leaving it
    // unchanged.
    if (frame == lastToggleFrame_ || !GetRuntime().Process<engine::Input>().GetKeyDown(engine::KeyCode::H))
        return;
    lastToggleFrame_ = frame;
    hide = !hide;
}

void help::OnGUI() {
    if (hide) return;
    GetRuntime().Process<engine::ImmediateGui>().Box(engine::Rect(0.0f, 0.0f, kWidth, kHeight), kLegend);
}

}  // namespace game

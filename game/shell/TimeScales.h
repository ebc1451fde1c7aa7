#pragma once

namespace game {

// The game clock's time scale carries the level's states; these are the only values game code sets.
// Under the objective panel and the in-air help the level stands all but still (delayed calls still
// crawl on), under the pause, fail and exit screens it runs on at a hundredth, and after completion it
// stops.
inline constexpr float kObjectiveTimeScale = 0.00001f;
inline constexpr float kInAirHelpTimeScale = 0.0001f;
inline constexpr float kDialogueTimeScale = 0.01f;
inline constexpr float kCompletedTimeScale = 0.0f;
inline constexpr float kPlayTimeScale = 1.0f;

}  // namespace game

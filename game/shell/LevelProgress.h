#pragma once

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

// The stored level progress: how many levels are playable, which level to play, and the unlock that
// completing a level earns. Levels are numbered from 0.
namespace LevelProgress {

inline constexpr const char* kTotalLevelsKey = "TotalLevels";
inline constexpr const char* kUnlockedLevelsCountKey = "UnlockedLevelsCount";
inline constexpr const char* kSelectedLevelKey = "SelectedLevel";

// "UnlockedLevelsCount", with 0, a negative value or no value read as 1: the first level is always
// playable.
int UnlockedLevelsCount(const engine::KeyValueStore& store);
// Level `level` is playable exactly when it is below the unlocked count.
bool IsUnlocked(const engine::KeyValueStore& store, int level);
// After `level` was completed: when it was the highest unlocked one and another level follows it
// (below "TotalLevels"), one more level unlocks. Replaying an earlier level or completing the last
// one changes nothing. True when a level was unlocked.
bool UnlockAfterCompleting(engine::KeyValueStore& store, int level);
// "SelectedLevel" as an index into `levelCount` levels: a value outside 0 .. levelCount - 1 gives 0,
// with a warning naming it.
int SelectedLevel(const engine::KeyValueStore& store, int levelCount, engine::Log& log);

}  // namespace LevelProgress

}  // namespace game

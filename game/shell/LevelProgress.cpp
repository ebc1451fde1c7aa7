/*
 * Keeps level progress as integers in the key-value store and reads them again on each call, so
 * nothing is cached here. Unusable values are corrected only in the result, not in the store;
 * UnlockAfterCompleting is the one function that writes.
 */
#include "game/shell/LevelProgress.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game::LevelProgress {

int UnlockedLevelsCount(const engine::KeyValueStore& store) {
    const int count = store.GetInt(kUnlockedLevelsCountKey, 0);
    return count < 1 ? 1 : count;
}

bool IsUnlocked(const engine::KeyValueStore& store, int level) {
    return level >= 0 && level < UnlockedLevelsCount(store);
}

bool UnlockAfterCompleting(engine::KeyValueStore& store, int level) {
    const int unlocked = UnlockedLevelsCount(store);
    const int total = store.GetInt(kTotalLevelsKey, 0);
    // With 3 unlocked of 5, completing level 2 stores 4, while level 1 fails the equality. A
    // missing total reads as 0 and blocks the unlock.
    if (level < 0 || unlocked != level + 1 || level + 1 >= total) return false;
    store.SetInt(kUnlockedLevelsCountKey, level + 2);
    return true;
}

int SelectedLevel(const engine::KeyValueStore& store, int levelCount, engine::Log& log) {
    const int selected = store.GetInt(kSelectedLevelKey, 0);
    if (selected >= 0 && selected < levelCount) return selected;
    log.Warning("Stored \"SelectedLevel\" " + std::to_string(selected) + " is not one of the " +
                std::to_string(levelCount) + " levels; playing level 0");
    return 0;
}

}  // namespace game::LevelProgress

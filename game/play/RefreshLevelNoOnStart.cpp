/*
 * Writes the stored level number after the prefix once at start; with nothing stored, the default
 * label reads "Level 0".
 */
#include "game/play/RefreshLevelNoOnStart.h"

#include "engine/core/Runtime.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

void RefreshLevelNoOnStart::Start() {
    Label = GetObject().GetComponent<engine::Text>();
    if (Label) Label->SetText(LevelPrefix + std::to_string(Store().GetInt("SelectedLevel", 0)));
}

}  // namespace game

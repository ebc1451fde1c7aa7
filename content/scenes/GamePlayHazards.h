#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/play/LevelInfo.h"

namespace engine {
class Scene;
}

namespace content::gameplay {

// The level scene's hazards and power-ups: each level's "Hazards" list of Levels.json placed under
// its level root (warning zones, water, animated barriers, coin bonuses), their HUD pieces on
// `canvas` (the warning, the underwater tint, the boost indicator), the keyboard nitro for
// `player`, and the shield's hit effect on every vehicle.
void BuildHazards(engine::Scene& scene, engine::SceneObject& canvas, const std::vector<game::LevelInfo>& levels,
                  const std::vector<engine::Ref<engine::SceneObject>>& vehicles, engine::SceneObject* player);

}  // namespace content::gameplay

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

// Traffic that keeps driving from one random point of RandomPositions to the next on the navigation
// mesh. Only the first ten points are used; with fewer the draw is among those there are (none: a
// warning, and the agent stays put). A destination counts as reached when the remaining distance
// drops to 0 (for a partial path, at its reachable end) or when no path to it exists.
class NavmeshPathFinding : public engine::Behaviour {
  public:
    static constexpr size_t kUsedPositions = 10;

    // The agent on this object, taken on the first frame.
    engine::Ref<engine::NavMeshAgent> agent;
    // True only between reaching a destination and picking the next, within one frame.
    bool Reached = false;
    std::vector<engine::Ref<engine::SceneObject>> RandomPositions;

    void Start() override;
    void Update() override;
    // Sends the agent to a new random destination.
    void PathFinding();

  private:
    bool warned_ = false;
};

}  // namespace game

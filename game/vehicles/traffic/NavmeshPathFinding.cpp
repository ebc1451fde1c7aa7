/*
 * Keeps an agent travelling between random points. Start takes the agent and picks the first
 * destination; Update then polls the agent and calls PathFinding again when the trip has ended or
 * has no valid path.
 */
#include "game/vehicles/traffic/NavmeshPathFinding.h"

#include <algorithm>
#include <string>

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace game {

void NavmeshPathFinding::Start() {
    agent = GetObject().GetComponent<engine::NavMeshAgent>();
    if (!agent) GetLog().Warning("NavmeshPathFinding " + GetObject().Name() + " has no NavMeshAgent; it stays put");
    PathFinding();
}

void NavmeshPathFinding::Update() {
    // A path still being worked out is not judged, so a new destination is not taken for reached
    // before its route is known.
    if (!agent || agent->PathPending()) return;
    if (agent->RemainingDistance() <= 0.0f || agent->PathStatus() == engine::NavMeshPathStatus::PathInvalid) {
        Reached = true;
        PathFinding();
    }
}

void NavmeshPathFinding::PathFinding() {
    if (!agent) return;
    std::vector<engine::SceneObject*> points;
    // With 14 entries only indices 0 to 9 are considered, and an empty slot among them is not made
    // up for by a later entry.
    const size_t used = std::min(RandomPositions.size(), kUsedPositions);
    for (size_t i = 0; i < used; ++i)
        if (RandomPositions[i]) points.push_back(RandomPositions[i].Get());
    if (points.empty()) {
        // Update can come back here frame after frame while there is nowhere to go, so the warning
        // is given once.
        if (!warned_) GetLog().Warning("NavmeshPathFinding " + GetObject().Name() + " has no RandomPositions to drive to");
        warned_ = true;
        return;
    }
    // The draw is over the filtered list, so the result indexes points and not RandomPositions.
    // The same point may come up twice in a row.
    const int32_t k = GetObject().GetRuntime().Process<engine::GameRandom>().Draw(static_cast<int32_t>(points.size()));
    agent->SetDestination(points[static_cast<size_t>(k)]->GetTransform().Position());
    Reached = false;
}

}  // namespace game

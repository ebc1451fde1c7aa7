/*
 * Loads the GamePlay scene once for each of ten levels and checks that the traffic there can
 * really move: agents stand on the baked mesh and have a complete path to each of their wander
 * points. Levels without traffic skip those checks, so totals kept across the loop make sure
 * enough was examined.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/store/KeyValueStore.h"
#include "game/play/GameplayController.h"
#include "game/vehicles/traffic/NavmeshPathFinding.h"
#include "game/vehicles/traffic/TrafficOFF.h"
#include "game/world/JointsManager.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;

class LevelMotionTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
    }
};

// A van placed off its level's mesh, or a point it cannot drive to, would stand still for good.
TEST_F(LevelMotionTest, EveryLevelsTrafficDrivesOnItsOwnMeshToPointsOnIt) {
    int levelsWithTraffic = 0, breakables = 0;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        // Stored before LoadScene, so the choice is in place while the scene is being built. The
        // index counts from 0; the trace above counts from 1.
        Rt().Store().SetInt("SelectedLevel", level);
        Rt().Scenes().LoadScene("GamePlay");
        RunFrames(3);
        auto* controller = ActiveScene().FindObjectOfType<game::GameplayController>();
        ASSERT_NE(controller, nullptr);
        const game::LevelInfo& info = controller->Levels[static_cast<size_t>(level)];
        // Added before the traffic check below, so levels without traffic count too.
        breakables += static_cast<int>(info.LevelItem->GetComponentsInChildren<game::JointsManager>().size());
        if (!info.TrafficOBJ) continue;
        ++levelsWithTraffic;
        EXPECT_NE(info.TrafficOBJ->GetComponent<game::TrafficOFF>(), nullptr);
        NavMeshSurface* surface = NavMeshSurface::Of(ActiveScene());
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(surface->Mesh().IsBaked());
        for (NavMeshAgent* agent : info.TrafficOBJ->GetComponentsInChildren<NavMeshAgent>()) {
            SCOPED_TRACE(agent->GetObject().Name());
            EXPECT_TRUE(agent->IsOnNavMesh());
            // An agent without this component has no points to reach and is checked only for
            // standing on the mesh.
            if (auto* wander = agent->GetObject().GetComponent<game::NavmeshPathFinding>())
                for (const auto& point : wander->RandomPositions) {
                    // A fresh path for each point, so a status left by an earlier one cannot
                    // satisfy the check below.
                    NavMeshPath path;
                    EXPECT_TRUE(surface->Mesh().CalculatePath(agent->GetObject().GetTransform().Position(),
                                                              point->GetTransform().Position(), path));
                    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
                }
        }
        // Both spellings are looked for, since a case-sensitive search for one would miss the
        // other.
        EXPECT_FALSE(Logged().ContainsFragment("NavMesh", LogLevel::Warning));
        EXPECT_FALSE(Logged().ContainsFragment("Navmesh", LogLevel::Warning));
    }
    // Without this the test would pass even if no level had any traffic.
    EXPECT_GE(levelsWithTraffic, 2);
    // Enough breakable parts in one level to reach the middle damage band (20% at 5.5% a hinge).
    EXPECT_GE(breakables, 4);
}

}  // namespace

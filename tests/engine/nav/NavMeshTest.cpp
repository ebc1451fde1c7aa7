/*
 * Bakes navigation meshes from box colliders and checks the paths found on them and the agents
 * that follow those paths. The fixture builds a walled yard whose one parameter decides whether
 * there is a way round. Some tests bake by hand and query the mesh directly; others let the
 * surface bake while frames run and watch an agent's state and position. An agent may be given its
 * destination before a mesh exists, so several tests depend on the pending state coming first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

// A 30 x 30 m floor; along z = 0 a wall 3 m high from x = -15 to `wallEnd` (15: it closes the floor
// off; less: there is a way round its end).
class NavMeshTest : public testing_support::RuntimeFixture {
  protected:
    NavMeshTest() { RegisterNavTypes(Rt().Types()); }
    // Hides the base version so that the nav types are registered again after each restart; the
    // constructor does it only once per test, while the table tests restart for every case.
    void Restart() {
        RuntimeFixture::Restart();
        RegisterNavTypes(Rt().Types());
    }
    SceneObject* Block(const std::string& name, const Vector3& position, const Vector3& size) {
        SceneObject* o = ActiveScene().CreateObject(name);
        o->GetTransform().SetPosition(position);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }
    NavMeshSurface* Yard(float wallEnd) {
        Block("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
        // For wallEnd = 8 the length is 23 and the centre x = -3.5, so the wall spans -15 to 8.
        // For -10 it is a 5 m stub that leaves most of the floor open.
        const float length = wallEnd + 15.0f;
        Block("Wall", {-15.0f + length * 0.5f, 1.5f, 0.0f}, {length, 3.0f, 0.6f});
        SceneObject* o = ActiveScene().CreateObject("Navigation");
        auto* surface = o->AddComponent<NavMeshSurface>();
        surface->Settings().agentRadius = 0.5f;
        return surface;
    }
    NavMeshAgent* Agent(const Vector3& at, float speed = 6.0f) {
        SceneObject* o = ActiveScene().CreateObject("Agent");
        o->GetTransform().SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        agent->SetAcceleration(20.0f);
        return agent;
    }
};

TEST_F(NavMeshTest, APathGoesRoundTheEndOfAWallAndNoneGoesThroughAClosedOne) {
    struct Case {
        const char* what;
        float wallEnd;
        NavMeshPathStatus status;
    };
    const Case cases[] = {
        {"a gap beyond x = 8 -> a complete path round the wall's end", 8.0f, NavMeshPathStatus::PathComplete},
        {"wall from side to side -> only a partial path, ending on the near side", 15.0f, NavMeshPathStatus::PathPartial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case afresh, so the wall of the case before cannot be baked into this mesh.
        Restart();
        NavMeshSurface* surface = Yard(c.wallEnd);
        ASSERT_TRUE(surface->BuildNavMesh());
        const Vector3 from(-5.0f, 0.0f, -8.0f), to(-5.0f, 0.0f, 8.0f);
        NavMeshPath path;
        ASSERT_TRUE(surface->Mesh().CalculatePath(from, to, path));
        EXPECT_EQ(path.status, c.status);
        ASSERT_GE(path.corners.size(), 2u);
        if (c.status == NavMeshPathStatus::PathComplete) {
            EXPECT_NEAR((path.corners.back() - to).Magnitude(), 0.0f, 0.3f);
            // Round the end at x = 8 (plus the agent's radius), not through the wall.
            float furthestX = -100.0f;
            for (const Vector3& corner : path.corners) furthestX = std::max(furthestX, corner.x);
            // The wall ends at 8 and the agent radius is 0.5, so the corner should lie near 8.5;
            // the bound leaves 0.1 of slack.
            EXPECT_GT(furthestX, 8.4f);
            // Straight through would be 16 m. By way of (8.5, 0) each leg is about 15.7 m, some
            // 31.4 m in all.
            EXPECT_GT(path.Length(), 30.0f);
        } else {
            EXPECT_LT(path.corners.back().z, 0.0f);
        }
        // No walkable ground on top of the 3 m wall, nor inside it.
        Vector3 hit;
        // The floor is 3 m below this point, far outside the 0.4 m search radius, so a hit could
        // only come from the wall itself.
        EXPECT_FALSE(surface->Mesh().SamplePosition({-10.0f, 3.0f, 0.0f}, 0.4f, hit));
    }
}

TEST_F(NavMeshTest, OnlyStaticSolidCollidersAreBakedIn) {
    struct Case {
        const char* what;
        bool trigger;
        bool body;
        bool obstacle;
    };
    const Case cases[] = {
        {"a static box -> a hole in the mesh", false, false, true},
        {"a trigger -> walkable", true, false, false},
        {"a box with a rigid body -> walkable (it moves)", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // The short wall stays well away from the box, so only the box decides the result.
        NavMeshSurface* surface = Yard(-10.0f);
        SceneObject* box = Block("Box", {5.0f, 1.0f, 8.0f}, {4.0f, 2.0f, 4.0f});
        box->GetComponent<BoxCollider>()->SetIsTrigger(c.trigger);
        // Kinematic, yet still left out of the bake: having a body is enough.
        if (c.body) box->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ASSERT_TRUE(surface->BuildNavMesh());
        Vector3 hit;
        // The point is the centre of the box's footprint, 2 m from its nearest side. A 0.3 m
        // search cannot reach the mesh around the box, so a hit means that the ground under it was
        // baked as walkable.
        EXPECT_EQ(surface->Mesh().SamplePosition({5.0f, 0.0f, 8.0f}, 0.3f, hit), !c.obstacle);
    }
}

TEST_F(NavMeshTest, AnAgentIsPendingUntilTheMeshAnswersThenDrivesToItsDestination) {
    Yard(8.0f);
    NavMeshAgent* agent = Agent({-5.0f, 0.0f, -8.0f});
    const Vector3 target(-5.0f, 0.0f, 8.0f);
    // Asked before the mesh exists (the surface bakes on its first frame).
    EXPECT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->PathPending());
    // Infinity, not 0, while pending: a loop that waits for the distance to reach 0 must not take
    // an unanswered request for an arrival.
    EXPECT_EQ(agent->RemainingDistance(), Mathf::Infinity);
    RunFrames(2);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
    // The shortest way round is about 31.4 m; the upper bound leaves room for a less tight path.
    EXPECT_GT(agent->RemainingDistance(), 30.0f);
    EXPECT_LT(agent->RemainingDistance(), 40.0f);
    float closest = 100.0f;
    for (int i = 0; i < 60 * 12 && agent->RemainingDistance() > 0.0f; ++i) {
        RunFrames(1);
        // Never through the wall: the agent crosses z = 0 only past its end.
        const Vector3 p = agent->GetObject().GetTransform().Position();
        // The band is wider than the wall's half thickness of 0.3 m, so a step through the wall is
        // noticed on either face.
        if (std::abs(p.z) < 0.5f) {
            EXPECT_GT(p.x, 8.0f);
        }
        closest = std::min(closest, agent->RemainingDistance());
    }
    // Arrival sets the distance to exactly 0 and drops the path, which is why the loops here can
    // compare with 0.
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR((agent->GetObject().GetTransform().Position() - target).Magnitude(), 0.0f, 0.2f);
    // Facing the way it drove last (toward +z, then back toward -x along the wall's far side).
    EXPECT_LT(agent->GetObject().GetTransform().Forward().x, 0.5f);
    // A second destination is pending again at once.
    agent->SetDestination({-5.0f, 0.0f, 12.0f});
    EXPECT_TRUE(agent->PathPending());
    EXPECT_EQ(agent->RemainingDistance(), Mathf::Infinity);
}

TEST_F(NavMeshTest, AnAgentSentBehindAClosedWallEndsItsPartialPathAtTheWall) {
    Yard(15.0f);
    NavMeshAgent* agent = Agent({-5.0f, 0.0f, -8.0f});
    agent->SetDestination({-5.0f, 0.0f, 8.0f});
    // The distance is infinite while pending, so the loop runs on until the agent has really
    // stopped, or for 300 frames.
    for (int i = 0; i < 60 * 5 && agent->RemainingDistance() != 0.0f; ++i) RunFrames(1);
    // The status outlives the drive: after stopping, it still tells that the destination itself
    // was not reached.
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    EXPECT_LT(agent->GetObject().GetTransform().Position().z, 0.0f);
}

TEST_F(NavMeshTest, AnAgentMovedFromOutsideCarriesOnFromThereOnTheMesh) {
    Yard(-10.0f);
    // At 2 m/s the 16 m take at least 8 s, so the agent is still on its way when it is moved.
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -8.0f}, 2.0f);
    agent->SetDestination({0.0f, 0.0f, 8.0f});
    RunFrames(30);
    // Pushed 5 m sideways, and once off the floor's edge.
    agent->GetObject().GetTransform().SetPosition(agent->GetObject().GetTransform().Position() + Vector3(5.0f, 0.0f, 0.0f));
    RunFrames(1);
    // The route runs along x = 0. Staying near 5 shows that the agent accepted the new position
    // and was not pulled back to its old one.
    EXPECT_NEAR(agent->GetObject().GetTransform().Position().x, 5.0f, 0.3f);
    // The floor ends at x = 15, so this is 25 m outside; one frame must bring the agent back onto
    // the mesh.
    agent->GetObject().GetTransform().SetPosition({40.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_LT(agent->GetObject().GetTransform().Position().x, 15.0f);
    for (int i = 0; i < 60 * 20 && agent->RemainingDistance() != 0.0f; ++i) RunFrames(1);
    EXPECT_NEAR((agent->GetObject().GetTransform().Position() - Vector3(0.0f, 0.0f, 8.0f)).Magnitude(), 0.0f, 0.2f);
}

TEST_F(NavMeshTest, ASurfaceSwitchedOffAndOnBakesAgainAndTakesItsAgentsBack) {
    NavMeshSurface* surface = Yard(-10.0f);
    NavMeshAgent* agent = Agent({0.0f, 0.0f, -8.0f});
    RunFrames(1);
    ASSERT_TRUE(agent->IsOnNavMesh());
    surface->GetObject().SetActive(false);
    // No frame runs between the switch and the check: the agent loses its mesh at once, and below
    // the surface bakes again within SetActive.
    EXPECT_FALSE(agent->IsOnNavMesh());
    surface->GetObject().SetActive(true);
    EXPECT_TRUE(surface->Mesh().IsBaked());
    agent->SetDestination({0.0f, 0.0f, 8.0f});
    RunSeconds(5.0f);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST_F(NavMeshTest, NothingToBakeIsLoggedAndAgentsStayPending) {
    // No Block() is made here, so the scene has no collider to bake from.
    ActiveScene().CreateObject("Navigation")->AddComponent<NavMeshSurface>();
    NavMeshAgent* agent = Agent({0.0f, 0.0f, 0.0f});
    agent->SetDestination({5.0f, 0.0f, 0.0f});
    RunFrames(3);
    EXPECT_TRUE(Logged().Contains("NavMeshSurface Navigation: no navigation mesh baked: no static colliders to bake from"));
    EXPECT_TRUE(agent->PathPending());
    // Without a mesh the agent must stay where it was put, not head straight for its destination.
    EXPECT_EQ(agent->GetObject().GetTransform().Position(), Vector3::Zero());
}

}  // namespace

/*
 * Drives the traffic behaviours frame by frame and checks where the vehicles end up, which
 * destinations they take and what is logged. The fixture boots a seeded runtime for each test, and
 * tests that loop over cases boot again so that each case builds its own scene. The navigation
 * tests lay a walled or open floor first, add vans with an agent, and only then attach the
 * behaviour under test. Behaviour fields such as the agent are read after at least one frame has
 * run, because they are filled in by then.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/vehicles/traffic/MoveAwayFromPlayer.h"
#include "game/vehicles/traffic/NavmeshController.h"
#include "game/vehicles/traffic/NavmeshPathFinding.h"
#include "game/vehicles/traffic/TrafficOFF.h"
#include "game/vehicles/traffic/TrafficTypes.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class TrafficTest : public testing_support::RuntimeFixture {
  protected:
    TrafficTest() { Boot(); }
    void Boot() {
        Restart();
        // The types and the seed go to the runtime that Rt() returns after the restart, so both
        // must be set again on every boot. The fixed seed makes the random picks repeat from run
        // to run.
        game::RegisterTrafficTypes(Rt().Types());
        Rt().Process<GameRandom>().Seed(7);
    }
    // A 40 x 40 m floor with a navigation surface.
    void Floor() {
        SceneObject* floor = ActiveScene().CreateObject("Floor");
        // Centred at y = -0.5 with a height of 1 m, the box has its top face at y = 0, the height
        // at which vans and points are placed. In x and z it runs from -20 to 20.
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
        ActiveScene().CreateObject("Navigation")->AddComponent<NavMeshSurface>();
    }
    SceneObject* Point(const Vector3& at) {
        SceneObject* o = ActiveScene().CreateObject("Point");
        o->GetTransform().SetPosition(at);
        return o;
    }
    // Gives the object an agent but no behaviour; the caller adds that afterwards, so the agent is
    // already there when the behaviour starts.
    SceneObject* Van(const Vector3& at) {
        SceneObject* o = ActiveScene().CreateObject("Van");
        o->GetTransform().SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetSpeed(8.0f);
        agent->SetAcceleration(30.0f);
        return o;
    }
};

TEST_F(TrafficTest, TrafficBacksOffFromThePlayerOnlyWithinRangeAndWhileTheForceFieldIsOn) {
    struct Case {
        const char* what;
        float distance;
        bool fieldOn;
        float backedOff;  // metres in one 0.1 s frame
    };
    const Case cases[] = {
        {"exactly 15 m away, field on -> stays", 15.0f, true, 0.0f},
        {"14.9 m away, field on -> 20 m/s backwards", 14.9f, true, 2.0f},
        {"5 m away, field switched off again -> ignores the player", 5.0f, false, 0.0f},
    };
    // The range limit is strict: 15.0 m is already outside it, 14.9 m is inside. Moving at 20 m/s
    // for 0.1 s covers 2.0 m, so the second van ends at z = 16.9.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        SceneObject* player = ActiveScene().CreateObject("PlayerCar");
        player->SetTag("Player");
        SceneObject* traffic = ActiveScene().CreateObject("Traffic");
        auto* off = traffic->AddComponent<game::TrafficOFF>();
        // Facing the player from `distance` in front of it.
        SceneObject* van = ActiveScene().CreateObject("Van", &traffic->GetTransform());
        // The player stays at the origin. A yaw of 180 degrees makes the van look along -z towards
        // it, so backing off increases z and must leave x at 0.
        van->GetTransform().SetPositionAndRotation({0.0f, 0.0f, c.distance}, Quaternion::Euler(0.0f, 180.0f, 0.0f));
        // The behaviour starts disabled on a child of the TrafficOFF object, so a van that moves
        // shows that TrafficForceFiledON reached down and enabled it.
        van->AddComponent<game::MoveAwayFromPlayer>()->SetEnabled(false);
        RunFrames(1);
        off->TrafficForceFiledON();
        // At 5 m the player is well within range, so only the switch can explain why this van
        // stays where it is.
        if (!c.fieldOn) off->TrafficForceFiledOFF();
        RunFrames(1, 0.1f);
        EXPECT_NEAR(van->GetTransform().Position().z, c.distance + c.backedOff, 0.01f);
        EXPECT_NEAR(van->GetTransform().Position().x, 0.0f, 0.001f);
    }
}

TEST_F(TrafficTest, RandomTrafficPicksTheNextPointOnTheFrameItArrivesAmongTheFirstTenPoints) {
    struct Case {
        const char* what;
        int points;
        size_t drawnFrom;
    };
    const Case cases[] = {
        {"three points (fewer than ten) -> drawn among those three", 3, 3},
        {"twelve points -> only the first ten are drawn", 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        Floor();
        SceneObject* van = Van({0.0f, 0.0f, 0.0f});
        auto* wander = van->AddComponent<game::NavmeshPathFinding>();
        std::vector<Vector3> spots;
        for (int i = 0; i < c.points; ++i) {
            // Round a 12 m circle, 1.5 m apart at least.
            const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(c.points);
            // Three points lie about 20.8 m from each other, twelve about 6.2 m from their
            // neighbours. No two coincide, so a destination identifies exactly one index.
            spots.emplace_back(12.0f * std::cos(a), 0.0f, 12.0f * std::sin(a));
            // Pushed in the same order as spots, so index i means the same point in both lists.
            wander->RandomPositions.push_back(Point(spots.back()));
        }
        RunFrames(1);
        ASSERT_TRUE(wander->agent);
        NavMeshAgent& agent = *wander->agent;
        std::set<size_t> drawn;
        int arrivals = 0;
        Vector3 heading = agent.Destination();
        // The limit of 3600 frames ends the loop for a van that never arrives; the arrival count
        // below then fails instead of the test hanging.
        for (int frame = 0; frame < 60 * 60 && arrivals < 12; ++frame) {
            RunFrames(1);
            // A changed destination is the sign of an arrival. If the same point is drawn again
            // the destination stays equal, so that pick is not counted.
            if (agent.Destination() == heading) continue;
            // A new point was picked in this very frame: the old one was reached.
            ++arrivals;
            // Measured against the old heading, which must therefore not be updated until after
            // this check.
            EXPECT_NEAR((van->GetTransform().Position() - heading).Magnitude(), 0.0f, 0.2f);
            EXPECT_TRUE(agent.PathPending());
            EXPECT_FALSE(wander->Reached);
            heading = agent.Destination();
            // Exact comparison works because the destination is the point's own position. The very
            // first heading, read before the loop, is not recorded.
            for (size_t i = 0; i < spots.size(); ++i)
                if (spots[i] == heading) drawn.insert(i);
        }
        EXPECT_GE(arrivals, 12);
        ASSERT_FALSE(drawn.empty());
        // The set is sorted, so rbegin is the highest index drawn: at most 9 with twelve points.
        // Only this upper bound is checked, not that each allowed point turns up.
        EXPECT_LT(*drawn.rbegin(), c.drawnFrom);
    }
}

TEST_F(TrafficTest, APointBehindAWallCountsAsReachedAtTheEndOfItsPartialPath) {
    Floor();
    // From side to side across the floor: the far side cannot be reached.
    SceneObject* wall = ActiveScene().CreateObject("Wall");
    // The wall stands on the floor, spans its full 40 m width and is 0.6 m thick, from z = 9.7 to
    // 10.3. The point at z = 15 lies behind it, the one at z = -10 in front.
    wall->GetTransform().SetPosition({0.0f, 1.5f, 10.0f});
    wall->AddComponent<BoxCollider>()->SetSize({40.0f, 3.0f, 0.6f});
    SceneObject* van = Van({0.0f, 0.0f, 0.0f});
    auto* wander = van->AddComponent<game::NavmeshPathFinding>();
    wander->RandomPositions = {Point({0.0f, 0.0f, 15.0f}), Point({0.0f, 0.0f, -10.0f})};
    RunFrames(1);
    // Every pick (even of the same point again) sends a new request, pending for a frame.
    int picks = 0;
    bool pending = wander->agent->PathPending();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        RunFrames(1);
        // Counts only the change from not pending to pending, so a request that stays pending over
        // several frames is one pick.
        if (wander->agent->PathPending() && !pending) ++picks;
        pending = wander->agent->PathPending();
    }
    // Legs of up to 20 m at 8 m/s: a van stuck at the wall would make no more picks.
    EXPECT_GE(picks, 6);
    EXPECT_LT(van->GetTransform().Position().z, 10.0f);
}

TEST_F(TrafficTest, AgentsWithoutAPointOrAnAgentAreLoggedAndStay) {
    Floor();
    SceneObject* lone = Van({1.0f, 0.0f, 1.0f});
    lone->AddComponent<game::NavmeshPathFinding>();
    SceneObject* bare = ActiveScene().CreateObject("Bare");
    // The first van has an agent but no points, this object has a controller but no agent. Each
    // must log its own message and keep running through all five frames.
    bare->AddComponent<game::NavmeshController>();
    RunFrames(5);
    EXPECT_TRUE(Logged().Contains("NavmeshPathFinding Van has no RandomPositions to drive to"));
    EXPECT_TRUE(Logged().Contains("NavmeshController Bare has no NavMeshAgent; it stays put"));
    EXPECT_NEAR((lone->GetTransform().Position() - Vector3(1.0f, 0.0f, 1.0f)).Magnitude(), 0.0f, 0.05f);
}

TEST_F(TrafficTest, AControlledAgentDrivesOnceToItsFixedDestination) {
    Floor();
    SceneObject* van = Van({-10.0f, 0.0f, -10.0f});
    auto* controller = van->AddComponent<game::NavmeshController>();
    // Set before the first frame runs. The way is about 25.6 m, some 3.2 s at 8 m/s plus a short
    // time to speed up and slow down, so 6 s leave room to spare.
    controller->target = Vector3(10.0f, 0.0f, 6.0f);
    RunSeconds(6.0f);
    EXPECT_NEAR((van->GetTransform().Position() - controller->target).Magnitude(), 0.0f, 0.2f);
    EXPECT_EQ(controller->agent->RemainingDistance(), 0.0f);
    // A further second shows that the van rests at the target and does not set off again.
    RunSeconds(1.0f);
    EXPECT_NEAR((van->GetTransform().Position() - controller->target).Magnitude(), 0.0f, 0.2f);
}

}  // namespace

/*
 * Checks scene queries (rays, lines and sphere overlaps) against small scenes whose hit distances
 * can be worked out by hand, and the lifetime of the physics world behind each scene. The query
 * tests mostly start from Stack, which puts a static box, a kinematic box and a trigger in one
 * column, so a ray straight down shows what was hit, skipped or filtered. The last two tests load
 * another scene and check which worlds and bodies survive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

class QueryTest : public physics_test::PhysicsFixture {
  protected:
    // Two boxes stacked on the y axis (tops at 0.5 and 3.5) and a trigger above them.
    void Stack() {
        low = Box("Low", Vector3::Zero(), Vector3::One());
        high = Box("High", {0.0f, 3.0f, 0.0f}, Vector3::One(), 2.0f);
        // Kinematic, so gravity does not pull it down: it keeps its place while still having a
        // Rigidbody for hits to report.
        Body(high).SetIsKinematic(true);
        zone = Box("Zone", {0.0f, 6.0f, 0.0f}, Vector3::One(), 0.0f, true);
    }
    // Null until Stack runs.
    SceneObject *low = nullptr, *high = nullptr, *zone = nullptr;
};

TEST_F(QueryTest, RaycastReportsTheNearestHitWithItsPointNormalAndDistance) {
    Stack();
    RaycastHit hit;
    // The ray starts at y = 10 and High's top is at 3.5, hence a distance of 6.5. Zone spans 5.5
    // to 6.5 and lies in the way, but triggers are not hit by default.
    ASSERT_TRUE(Phys().Raycast({0.2f, 10.0f, 0.1f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.object.Get(), high);  // the trigger above is skipped
    EXPECT_EQ(hit.collider.Get(), high->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody.Get(), &Body(high));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    // From x = 5 to Low's side face at x = 0.5 is 4.5, and the normal points back along +x. Low
    // was built with mass 0, so the hit carries no rigidbody.
    ASSERT_TRUE(Phys().Raycast({5.0f, 0.0f, 0.0f}, Vector3::Left(), hit));
    EXPECT_EQ(hit.object.Get(), low);
    EXPECT_TRUE(hit.rigidbody.IsEmpty());
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastHonoursDistanceMaskAndTriggerChoice) {
    Stack();
    high->SetLayer(8);
    Vector3 from{0.0f, 10.0f, 0.0f};
    // max distance, mask, triggers, expected object (nullptr: no hit)
    struct Case {
        // The 6.0 case ends at y = 4, half a unit short of High's top.
        float distance;
        int mask;
        QueryTriggerInteraction triggers;
        // Copied from Stack's pointers, so the table must be built after Stack; a null here means
        // that no hit is expected.
        SceneObject* expected;
    } cases[] = {
        {Mathf::Infinity, kAllLayers, QueryTriggerInteraction::UseGlobal, high},
        {6.0f, kAllLayers, QueryTriggerInteraction::UseGlobal, nullptr},
        {Mathf::Infinity, ~(1 << 8), QueryTriggerInteraction::UseGlobal, low},
        {Mathf::Infinity, 1 << 8, QueryTriggerInteraction::UseGlobal, high},
        {Mathf::Infinity, 1 << 4, QueryTriggerInteraction::UseGlobal, nullptr},
        {Mathf::Infinity, kAllLayers, QueryTriggerInteraction::Collide, zone},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Phys().Raycast(from, Vector3::Down(), hit, c.distance, c.mask, c.triggers);
        EXPECT_EQ(found, c.expected != nullptr) << c.distance << " " << c.mask;
        if (found) {
            EXPECT_EQ(hit.object.Get(), c.expected) << c.distance << " " << c.mask;
        }
    }
    // Changes what UseGlobal stands for, so the same default ray now stops at Zone.
    Phys().SetQueriesHitTriggers(true);
    RaycastHit hit;
    ASSERT_TRUE(Phys().Raycast(from, Vector3::Down(), hit));
    EXPECT_EQ(hit.object.Get(), zone);
    // A zero direction gives no hit, even though the origin is above the whole column.
    EXPECT_FALSE(Phys().Raycast(from, Vector3::Zero()));
}

TEST_F(QueryTest, AnUnlimitedRayReachesFarGround) {
    Ground();
    RaycastHit hit;
    // The direction has length 2, yet the distance is expected in world units: 50000, not 25000.
    ASSERT_TRUE(Phys().Raycast({3.0f, 50000.0f, 0.0f}, {0.0f, -2.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.distance, 50000.0f, 0.5f);
    EXPECT_FALSE(Phys().Raycast({3.0f, 50000.0f, 0.0f}, Vector3::Up()));
}

TEST_F(QueryTest, RaycastAllAndLinecast) {
    Stack();
    // Hits are expected nearest first, without Zone. Low's top at 0.5 is 9.5 below the start.
    auto hits = Phys().RaycastAll({0.0f, 10.0f, 0.0f}, Vector3::Down());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), high);
    EXPECT_EQ(hits[1].object.Get(), low);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-3f);

    RaycastHit hit;
    // The segment ends at y = 4, past Zone but above High's top at 3.5, so it hits nothing.
    EXPECT_FALSE(Phys().Linecast({0.0f, 10.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, hit));
    ASSERT_TRUE(Phys().Linecast({0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, hit));
    EXPECT_EQ(hit.object.Get(), high);
}

TEST_F(QueryTest, OverlapSphereFindsTouchingCollidersByMask) {
    Stack();
    SceneObject* ball = Ball("Ball", {3.0f, 0.0f, 0.0f}, 0.5f, 1.0f);
    ball->SetLayer(3);
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->GetObject().Name());
        // Sorted so that the comparison does not depend on the order in which colliders are found.
        std::sort(out.begin(), out.end());
        return out;
    };
    // Low's face at x = 0.5 and Ball's surface at x = 2.5 are both 1.0 from the centre: radius 1.2
    // reaches both, radius 0.5 neither.
    EXPECT_EQ(names(Phys().OverlapSphere({1.5f, 0.0f, 0.0f}, 1.2f)),
              (std::vector<std::string>{"Ball", "Low"}));
    EXPECT_EQ(names(Phys().OverlapSphere({1.5f, 0.0f, 0.0f}, 0.5f)), (std::vector<std::string>{}));
    EXPECT_EQ(names(Phys().OverlapSphere({1.5f, 0.0f, 0.0f}, 1.2f, ~(1 << 3))),
              (std::vector<std::string>{"Low"}));
    EXPECT_EQ(names(Phys().OverlapSphere({0.0f, 6.0f, 0.0f}, 0.1f)), (std::vector<std::string>{}));
    EXPECT_EQ(
        names(Phys().OverlapSphere({0.0f, 6.0f, 0.0f}, 0.1f, kAllLayers, QueryTriggerInteraction::Collide)),
        (std::vector<std::string>{"Zone"}));
}

TEST_F(QueryTest, EachSceneHasItsOwnWorldFreedWhenTheSceneUnloads) {
    Rt().Scenes().Register("Next", [](Scene&) {});
    Ground();
    EXPECT_EQ(Phys().WorldCount(), 1u);
    EXPECT_TRUE(Phys().Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down()));
    Rt().Scenes().LoadScene("Next");
    Step();
    // The old world is gone and the empty new scene has not made one; building Ground below brings
    // the count back to 1.
    EXPECT_EQ(Phys().WorldCount(), 0u);
    EXPECT_FALSE(Phys().Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down()));
    Ground();
    EXPECT_EQ(Phys().WorldCount(), 1u);
    EXPECT_TRUE(Phys().Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down()));
}

TEST_F(QueryTest, ABodyKeptAcrossLoadsMovesIntoThePersistentSceneWorldAndKeepsFalling) {
    Rt().Scenes().Register("Next", [](Scene&) {});
    SceneObject* box = Box("Kept", {0.0f, 10.0f, 0.0f}, Vector3::One(), 1.0f);
    Ground();
    Step(5);
    Rt().Scenes().KeepAcrossLoads(*box);
    Rt().Scenes().LoadScene("Next");
    Step();
    // Taken after the load, so the later comparisons show that the body goes on falling in its new
    // world.
    float y = box->GetTransform().Position().y;
    float vy = Body(box).Velocity().y;
    Step(10);
    EXPECT_EQ(Phys().WorldCount(), 1u);  // the loaded-away scene's world is gone
    EXPECT_LT(box->GetTransform().Position().y, y);
    EXPECT_LT(Body(box).Velocity().y, vy);
    RaycastHit hit;
    ASSERT_TRUE(Phys().Raycast({0.0f, 20.0f, 0.0f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.object.Get(), box);
}

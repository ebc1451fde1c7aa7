/*
 * Feeds made-up wheel contacts to the skid mark component and inspects the meshes that come out.
 * Most tests call Step directly, which replaces the physics and gives exact slip, force and
 * position. Unpooled marks are separate root objects named "Mark", while pooled ones are quads in
 * a single mesh shared by the wheels. A wheel remembers its last far edge between steps, so
 * consecutive contacts build one strip and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicles/SkidMarkPool.h"
#include "game/vehicles/VehicleTypes.h"
#include "game/vehicles/car.h"
#include "game/vehicles/skidMarks.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

class SkidMarksTest : public testing_support::RuntimeFixture {
  protected:
    SkidMarksTest() { game::RegisterVehicleTypes(Rt().Types()); }

    // Each call makes a new wheel at the origin with no strip in progress, so cases do not join
    // onto each other's marks.
    game::skidMarks& Wheel(bool rear = false) {
        SceneObject* o = ActiveScene().CreateObject("WheelRL");
        auto* marks = o->AddComponent<game::skidMarks>();
        marks->rear = rear;
        marks->skidMaterial = material;
        return *marks;
    }
    // A contact on the ground collider at `point`.
    WheelHit Contact(float slip, const Vector3& point = {}, float force = 3000.0f) {
        // The ground is created on first use and then shared by later contacts of the same test.
        if (!ground) ground = ActiveScene().CreateObject("Ground")->AddComponent<BoxCollider>();
        WheelHit h;
        h.point = point;
        h.sidewaysSlip = slip;
        h.force = force;
        h.collider = ground;
        return h;
    }
    // Returns the living marks in the order of the scene's roots, which the tests take as oldest
    // first. Destroyed objects can still be listed for a while and are skipped.
    std::vector<SceneObject*> Marks() {
        std::vector<SceneObject*> out;
        for (SceneObject* o : ActiveScene().Roots())
            if (o->Name() == "Mark" && !o->IsDestroyed()) out.push_back(o);
        return out;
    }
    // Refers to the mesh's own vertices, so the mark has to stay alive while the result is used.
    static const std::vector<Vector3>& Quad(SceneObject* mark) {
        return mark->GetComponent<MeshFilter>()->SharedMesh()->Vertices();
    }

    std::shared_ptr<Material> material = std::make_shared<Material>("Unlit/Transparent");
    Ref<BoxCollider> ground;
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST_F(SkidMarksTest, MarksComeFromSidewaysSlipOrARearWheelSpinningUpUnderThrottle) {
    struct Row {
        const char* what;
        float slip, rpm, vertical;
        bool rear, onGround, mark;
    };
    // what, sideways slip, wheel rpm, "Vertical", rear wheel, contact has a collider -> a mark
    const Row rows[] = {
        {"slip exactly 5.5 -> mark", 5.5f, 500, 0, false, true, true},
        {"slip 5.49 -> none", 5.49f, 500, 0, false, true, false},
        {"slip -6 counts by its size -> mark", -6.0f, 500, 0, false, true, true},
        {"rear wheel under 150 rpm with throttle -> mark", 0.0f, 100, 1, true, true, true},
        {"the same on a front wheel -> none", 0.0f, 100, 1, false, true, false},
        {"rear, slow, no throttle -> none", 0.0f, 100, 0, true, true, false},
        {"rear, throttle, 150 rpm is not below -> none", 0.0f, 150, 1, true, true, false},
        {"rear, slow, throttle, in the air -> none", 0.0f, 100, 1, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        game::skidMarks& wheel = Wheel(row.rear);
        // No frames run in this loop, so marks from earlier rows are still there and only the
        // difference counts.
        const size_t before = Marks().size();
        WheelHit h = Contact(row.slip);
        wheel.Step(row.onGround, h, row.rpm, row.vertical);
        EXPECT_EQ(Marks().size() - before, row.mark ? 1u : 0u);
        EXPECT_EQ(wheel.skidding, row.mark);
        EXPECT_FLOAT_EQ(wheel.currentfrictionValue, row.onGround ? std::fabs(row.slip) : 0.0f);
    }
}

TEST_F(SkidMarksTest, AStripStartsWithAZeroAreaQuadAndEachNextMarkJoinsThePreviousFarEdge) {
    game::skidMarks& wheel = Wheel();
    wheel.Step(true, Contact(6.0f, {0, 0, 0}, 3000.0f), 500, 0);
    wheel.Step(true, Contact(6.0f, {0, 0, 1}, 2500.0f), 500, 0);
    EXPECT_FLOAT_EQ(wheel.force, 2500.0f);
    // The change in force since the previous step: 3000 down to 2500 gives 500.
    EXPECT_FLOAT_EQ(wheel.stress, 500.0f);
    auto marks = Marks();
    // Stops the test here if a mark is missing, since the code below indexes both.
    ASSERT_EQ(marks.size(), 2u);
    const auto& first = Quad(marks[0]);
    // Corners 0 and 1 are the near edge, 2 and 3 the far edge, each 0.2 m to a side and 0.01 m
    // above the contact. With no earlier mark to join, both edges lie at z = 0.
    ExpectNear(first[0], {0.2f, 0.01f, 0});
    ExpectNear(first[1], {-0.2f, 0.01f, 0});
    ExpectNear(first[2], {-0.2f, 0.01f, 0});
    ExpectNear(first[3], {0.2f, 0.01f, 0});
    const auto& second = Quad(marks[1]);
    // The near edge repeats the first quad's far edge at z = 0 and the far edge lies at the new
    // contact, z = 1, so the strip has no gap.
    ExpectNear(second[0], {0.2f, 0.01f, 0});
    ExpectNear(second[1], {-0.2f, 0.01f, 0});
    ExpectNear(second[2], {-0.2f, 0.01f, 1});
    ExpectNear(second[3], {0.2f, 0.01f, 1});
    const Mesh& mesh = *marks[1]->GetComponent<MeshFilter>()->SharedMesh();
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    EXPECT_EQ(mesh.Triangles(0), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.Uv()[2], Vector2(0, 1));
    EXPECT_EQ(marks[1]->GetComponent<MeshRenderer>()->SharedMaterial(), material);

    // A frame without slip ends the strip; the next mark seeds a new one, across a turned wheel.
    wheel.Step(true, Contact(0.0f, {0, 0, 2}), 500, 0);
    EXPECT_FALSE(wheel.skidding);
    wheel.GetTransform().SetEulerAngles({0, 90, 0});
    wheel.Step(true, Contact(6.0f, {0, 0, 3}), 500, 0);
    const auto& seed = Quad(Marks().back());
    // Turned by 90 degrees about y, the wheel's x axis points along -z, so corner 0 is at 3 - 0.2
    // = 2.8 and corner 1 at 3.2. The edge follows the wheel's axes, not the world's.
    ExpectNear(seed[0], {0, 0.01f, 2.8f});
    ExpectNear(seed[1], {0, 0.01f, 3.2f});
    ExpectNear(seed[2], seed[1]);
}

TEST_F(SkidMarksTest, MarksAreMadeOnlyWhileTheCarIsControlledAndLastFiveSeconds) {
    SceneObject* body = ActiveScene().CreateObject("Car");
    auto* driver = body->AddComponent<game::car>();
    game::skidMarks& wheel = Wheel();
    wheel.car1 = driver;
    // Without a wheel collider the wheel says so once and makes nothing.
    RunFrames(3);
    EXPECT_EQ(Logged().Count("skidMarks on 'WheelRL' has no WheelCollider; no marks are made"), 1);

    // A direct Step needs no WheelCollider; the missing collider stops only the wheel's own
    // update.
    wheel.Step(true, Contact(6.0f), 500, 0);
    RunSeconds(4.9f);
    EXPECT_EQ(Marks().size(), 1u);
    // Together 5.1 s, just past the five second life, after 4.9 s just short of it.
    RunSeconds(0.2f);
    EXPECT_EQ(Marks().size(), 0u);

    // Not controlled: the wheel is not even looked at.
    driver->controlled = false;
    game::skidMarks& idle = Wheel();
    idle.car1 = driver;
    // A name of its own keeps this wheel's message apart from the one already logged for
    // "WheelRL".
    idle.GetObject().SetName("Idle");
    RunFrames(3);
    EXPECT_EQ(Logged().Count("skidMarks on 'Idle' has no WheelCollider; no marks are made"), 0);
}

TEST_F(SkidMarksTest, PooledMarksAreQuadsOfOneSceneMeshThatLastFiveSeconds) {
    game::skidMarks& front = Wheel();
    game::skidMarks& back = Wheel(true);
    front.pooled = back.pooled = true;
    for (int frame = 0; frame < 3; ++frame) {
        // The front strip covers z = 0 to 2 and the back one -3 to -1, so a quad joined to the
        // wrong wheel's edge would show up in the positions.
        front.Step(true, Contact(6.0f, {0, 0, static_cast<float>(frame)}), 500, 0);
        back.Step(true, Contact(6.0f, {0, 0, static_cast<float>(frame) - 3.0f}), 500, 0);
        RunFrames(1);
    }
    EXPECT_TRUE(Marks().empty());
    SceneObject* poolObject = ActiveScene().Find(game::SkidMarkPool::kObjectName);
    ASSERT_NE(poolObject, nullptr);
    auto* pool = poolObject->GetComponent<game::SkidMarkPool>();
    // Three frames with two wheels give 6 quads, at four vertices and six indices each: 24 and 36.
    EXPECT_EQ(pool->QuadCount(), 6);
    const Mesh& mesh = *pool->GetMesh();
    ASSERT_EQ(mesh.Vertices().size(), 24u);
    EXPECT_EQ(mesh.Triangles(0).size(), 36u);
    // The front wheel's second quad (the third in the mesh) joins its first one's far edge.
    ExpectNear(mesh.Vertices()[8], {0.2f, 0.01f, 0});
    ExpectNear(mesh.Vertices()[10], {-0.2f, 0.01f, 1});
    EXPECT_EQ(poolObject->GetComponent<MeshRenderer>()->SharedMaterial(), material);

    // The object and pool pointers from above are still used here, because Find no longer returns
    // the pool once it has emptied and switched itself off.
    RunSeconds(4.9f);
    EXPECT_GT(pool->QuadCount(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(pool->QuadCount(), 0);
    EXPECT_FALSE(poolObject->ActiveSelf());
    EXPECT_EQ(ActiveScene().Find(game::SkidMarkPool::kObjectName), nullptr);  // inactive: not found
}

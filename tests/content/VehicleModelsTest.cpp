#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentOptions.h"
#include "content/VehicleTable.h"
#include "content/models/VehicleModels.h"
#include "content/scenes/GamePlayParts.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "packages/vehicle/VehicleInput.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;

class VehicleModelsTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override {
        content::RegisterContent(Rt());
        Rt().Process<content::ContentOptions>().publisherServices = false;
        vehicles_ = content::LoadVehicleTable(Rt());
        ASSERT_EQ(vehicles_.size(), 5u);
    }

    std::vector<content::VehicleRecord> vehicles_;
};

// Every vehicle of the table: a body over four named wheels at the chassis's wheel places, the tyres
// touching the ground where the physics has it at rest, the body clear of it, a cab with glass and
// lamps that glow, and a shape of its own.
TEST_F(VehicleModelsTest, EveryVehicleStandsOnItsFourWheelsWithGlassAndLamps) {
    std::vector<size_t> shapes;
    for (const content::VehicleRecord& record : vehicles_) {
        SCOPED_TRACE(record.Name);
        const vehicle::ChassisSpec& c = record.Chassis;
        SceneObject* root = ActiveScene().CreateObject(record.Name);
        const content::models::VehicleModel model =
            content::models::BuildVehicleModel(*root, record.Body, c, record.Paint, record.Trim);
        ASSERT_NE(model.body, nullptr);
        const float ground = -c.wheelDrop - c.suspensionDistance * 0.5f - c.wheelRadius;
        EXPECT_FLOAT_EQ(content::models::RideHeight(c), -ground);

        const char* names[] = {"WheelModelFL", "WheelModelFR", "WheelModelRL", "WheelModelRR"};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(names[i]);
            Transform* wheel = root->GetTransform().Find(names[i]);
            ASSERT_NE(wheel, nullptr);
            EXPECT_EQ(&wheel->GetObject(), model.wheels[static_cast<size_t>(i)]);
            const Vector3 p = wheel->LocalPosition();
            EXPECT_FLOAT_EQ(p.x, (i % 2 ? 0.5f : -0.5f) * c.track);
            EXPECT_FLOAT_EQ(p.z, (i < 2 ? 0.5f : -0.5f) * c.wheelBase);
            Transform* tyre = wheel->Find("Tyre");
            ASSERT_NE(tyre, nullptr);
            const Bounds b = tyre->GetObject().GetComponent<MeshRenderer>()->WorldBounds();
            EXPECT_NEAR(b.Min().y, ground, 0.01f);
            EXPECT_NEAR(b.Size().y, 2.0f * c.wheelRadius, 0.02f);
            // The rim faces out on both sides: the tyre's hub cap is the part furthest out.
            EXPECT_GT(std::fabs(b.center.x), std::fabs(p.x) - 0.02f);
        }

        const Bounds body = model.body->GetComponent<MeshRenderer>()->WorldBounds();
        EXPECT_GT(body.Min().y, ground + 0.15f);
        EXPECT_GT(body.Max().y, ground + 1.6f);  // tall enough to sit in
        EXPECT_NEAR(body.Size().z, c.bodySize.z, 0.8f);  // bumpers, the tow truck's lift
        EXPECT_NEAR(body.Size().x, c.bodySize.x, 0.7f);
        bool glass = false, glow = false;
        for (const auto& m : model.body->GetComponent<MeshRenderer>()->SharedMaterials()) {
            glass = glass || m->ShaderName() == "Transparent/Glass";
            glow = glow || m->GetColor("_EmissionColor").r > 0.3f;
        }
        EXPECT_TRUE(glass);
        EXPECT_TRUE(glow);
        const auto& mesh = model.body->GetComponent<MeshFilter>()->SharedMesh();
        for (int s = 0; s < mesh->SubMeshCount(); ++s) EXPECT_FALSE(mesh->Triangles(s).empty()) << "submesh " << s;
        // A shape of its own, not another body's scaled to this chassis.
        for (size_t other : shapes) EXPECT_NE(other, mesh->Vertices().size());
        shapes.push_back(mesh->Vertices().size());
    }
}

// The level's vehicle hands its own wheel models to the package, which spins them as it drives.
TEST_F(VehicleModelsTest, TheDrivenVehiclesWheelsTurnWithTheCar) {
    SceneObject* ground = ActiveScene().CreateObject("Ground");
    ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({200.0f, 1.0f, 200.0f});
    SceneObject* car = content::gameplay::BuildVehicle(ActiveScene(), vehicles_[0], 0);
    EXPECT_EQ(car->GetTransform().Find("BodyModel"), nullptr);
    Transform* wheel = car->GetTransform().Find("WheelModelFL");
    ASSERT_NE(wheel, nullptr);
    RunSeconds(1.0f);
    const Quaternion before = wheel->Rotation();
    Rt().Process<Input>().SetAxisValue(vehicle::kThrottleAxis, 1.0f);
    RunSeconds(1.5f);
    EXPECT_GT(Quaternion::Angle(before, wheel->Rotation()), 5.0f);
    EXPECT_NEAR(wheel->Position().z, car->GetTransform().TransformPoint({0, 0, vehicles_[0].Chassis.wheelBase * 0.5f}).z, 0.1f);
}

}  // namespace

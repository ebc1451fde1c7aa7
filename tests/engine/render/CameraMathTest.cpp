#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/runtime/RuntimeFixture.h"

namespace {

using namespace engine;

// Camera maths needs no GL: a headless runtime's screen is the renderer's headless size.
class CameraMathTest : public testing_support::RuntimeFixture {
  protected:
    void SetUp() override { Renderer::Of(Rt()).SetHeadlessScreenSize(800, 600); }

    Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
        SceneObject* o = ActiveScene().CreateObject("Camera");
        o->GetTransform().SetPosition(position);
        o->GetTransform().SetEulerAngles(euler);
        return o->AddComponent<Camera>();
    }
};

void ExpectClose(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_LT((a - b).Magnitude(), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

Vector4 Clip(const Matrix4x4& projection, const Vector3& cameraSpace) {
    return projection * Vector4(cameraSpace, 1.0f);
}

// The oblique matrix swaps the near plane for the clip plane: points on the plane land on NDC z = -1,
// points beyond it stay inside the depth range, points before it fall outside, and x, y, w (where a point
// lands on screen) are unchanged everywhere.
TEST_F(CameraMathTest, ObliqueMatrixPutsTheNearPlaneOnTheClipPlane) {
    Camera* camera = MakeCamera({0, 0, 0}, {});
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.0f);
    const Matrix4x4 original = camera->ProjectionMatrix();
    // Camera space looks down -Z; a tilted plane through (0, 0, -5), visible side away from the camera.
    const Vector3 normal = Vector3(0.0f, 0.4f, -1.0f).Normalized();
    const Vector3 onPlane(0, 0, -5);
    const Vector4 plane(normal, -Vector3::Dot(normal, onPlane));
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix(plane);

    const Vector3 tangentA = Vector3::Cross(normal, Vector3::Right()).Normalized();
    const Vector3 tangentB = Vector3::Cross(normal, tangentA).Normalized();
    for (float a : {-1.5f, 0.0f, 2.0f})
        for (float b : {-1.0f, 0.5f}) {
            Vector3 p = onPlane + tangentA * a + tangentB * b;
            Vector4 c = Clip(oblique, p);
            EXPECT_NEAR(c.z / c.w, -1.0f, 1e-4f) << a << "," << b;
        }

    const Vector3 samples[] = {{0, 0, -20}, {3, -2, -40}, {-1, 1, -90}, {0.5f, 0.2f, -2}, {0, 0, -4.9f}};
    for (const Vector3& p : samples) {
        Vector4 o = Clip(original, p), q = Clip(oblique, p);
        EXPECT_FLOAT_EQ(q.x, o.x);
        EXPECT_FLOAT_EQ(q.y, o.y);
        EXPECT_FLOAT_EQ(q.w, o.w);
        float side = Vector3::Dot(normal, p) + plane.w;
        float ndcZ = q.z / q.w;
        if (side > 0.0f) {
            EXPECT_GT(ndcZ, -1.0f) << p.z;
            EXPECT_LE(ndcZ, 1.0f + 1e-4f) << p.z;
        } else {
            EXPECT_LT(ndcZ, -1.0f) << p.z;
        }
    }
}

TEST_F(CameraMathTest, ProjectionAndViewOverridesHoldUntilReset) {
    Camera* camera = MakeCamera({1, 2, 3}, {0, 90, 0});
    Matrix4x4 custom = Matrix4x4::Scale({2, 2, 2});
    Matrix4x4 natural = camera->ProjectionMatrix();
    camera->SetProjectionMatrix(custom);
    camera->SetWorldToCameraMatrix(custom);
    EXPECT_EQ(camera->ProjectionMatrix(), custom);
    EXPECT_EQ(camera->WorldToCameraMatrix(), custom);
    camera->ResetProjectionMatrix();
    camera->ResetWorldToCameraMatrix();
    EXPECT_EQ(camera->ProjectionMatrix(), natural);
    EXPECT_EQ(camera->WorldToCameraMatrix(),
              Matrix4x4::WorldToCamera({1, 2, 3}, Quaternion::Euler(0, 90, 0)));
}

TEST_F(CameraMathTest, ScreenPointsAndRaysAgree) {
    Camera* camera = MakeCamera({0, 1, -10}, {10, 20, 0});
    const Vector3 world(2.0f, 0.5f, 3.0f);
    Vector3 screen = camera->WorldToScreenPoint(world);
    float depth = Vector3::Dot(world - camera->GetTransform().Position(), camera->GetTransform().Forward());
    EXPECT_NEAR(screen.z, depth, 1e-3f);
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, 800.0f);

    Ray ray = camera->ScreenPointToRay(screen);
    Vector3 toPoint = world - ray.origin;
    EXPECT_NEAR(Vector3::Dot(toPoint.Normalized(), ray.direction), 1.0f, 1e-5f);
    ExpectClose(camera->ScreenToWorldPoint(screen), world);

    // The screen's centre looks straight ahead; its left edge is left of the camera (x grows rightward).
    Ray centre = camera->ScreenPointToRay({400, 300, 0});
    ExpectClose(centre.direction, camera->GetTransform().Forward(), 1e-4f);
    Vector3 leftEdge = camera->ScreenToWorldPoint({0, 300, 5});
    EXPECT_LT(Vector3::Dot(leftEdge - camera->GetTransform().Position(), camera->GetTransform().Right()),
              0.0f);
}

TEST_F(CameraMathTest, OrthographicRaysAreParallel) {
    Camera* camera = MakeCamera({0, 0, -10}, {});
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.0f);
    Ray a = camera->ScreenPointToRay({0, 0, 0}), b = camera->ScreenPointToRay({800, 600, 0});
    ExpectClose(a.direction, Vector3::Forward(), 1e-5f);
    ExpectClose(b.direction, Vector3::Forward(), 1e-5f);
    EXPECT_NEAR(b.origin.y - a.origin.y, 6.0f, 1e-4f);
    EXPECT_NEAR(b.origin.x - a.origin.x, 8.0f, 1e-4f);  // aspect 4:3
}

}  // namespace

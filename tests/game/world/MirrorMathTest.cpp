/*
 * Checks the mirror's matrix helpers on their own, without a scene or runtime: the reflection
 * across a plane, the sign function and the projection whose near plane is moved onto a given
 * plane. A plane is a Vector4 holding a unit normal n and a distance d, and a point p lies on it
 * when dot(n, p) + d is 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "game/world/MirrorReflection.h"

namespace {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;
using game::MirrorReflection;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The normal may have any length, as it is normalized before the distance is worked out. An upward
// normal through (0, 2, 0) gives d = -2, the plane of the raised water below.
Vector4 Plane(const Vector3& normal, const Vector3& through) {
    Vector3 n = normal.Normalized();
    return Vector4(n, -Vector3::Dot(n, through));
}

TEST(MirrorMathTest, ReflectionMatrixMirrorsPointsAcrossThePlane) {
    // About 0.7071, which gives the diagonal normal (r, r, 0) a length of 1.
    const float r = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Vector4 plane;
        Vector3 point;
        Vector3 mirrored;
    };
    // name, plane (unit normal, distance), point, its mirror image
    const Case cases[] = {
        {"ground", {0, 1, 0, 0}, {1, 2, 3}, {1, -2, 3}},
        {"raised water", {0, 1, 0, -2}, {3, 5, 1}, {3, -1, 1}},
        {"wall", {1, 0, 0, -1}, {4, 0, 0}, {-2, 0, 0}},
        {"diagonal", {r, r, 0, 0}, {1, 0, 0}, {0, -1, 0}},
        {"point on the plane stays", {0, 1, 0, -2}, {7, 2, -3}, {7, 2, -3}},
    };
    // Traced for the raised water: y = 5 is 3 above the surface at y = 2, so its image is 3 below
    // it, at y = -1.
    for (const Case& c : cases) {
        Matrix4x4 m = MirrorReflection::CalculateReflectionMatrix(c.plane);
        ExpectNear(m.MultiplyPoint(c.point), c.mirrored, c.name);
        // A mirror image of a mirror image is the original; the matrix turns handedness around.
        ExpectNear((m * m).MultiplyPoint(c.point), c.point, c.name);
        EXPECT_NEAR(m.Determinant(), -1.0f, 1e-4f) << c.name;
    }
}

TEST(MirrorMathTest, SgnGivesZeroForZero) {
    EXPECT_EQ(MirrorReflection::sgn(2.5f), 1.0f);
    EXPECT_EQ(MirrorReflection::sgn(-0.001f), -1.0f);
    EXPECT_EQ(MirrorReflection::sgn(0.0f), 0.0f);
    // Negative zero compares equal to zero, so it must not count as negative although its sign bit
    // is set.
    EXPECT_EQ(MirrorReflection::sgn(-0.0f), 0.0f);
}

// View space looks down -Z; the plane tilts across the view five units ahead, facing away from the eye.
TEST(MirrorMathTest, ObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    const Vector3 normal = Vector3(0.3f, 0.4f, -1.0f).Normalized();
    const Vector3 through(0.0f, 0.0f, -5.0f);
    const Vector4 plane = Plane(normal, through);
    // Only row 2, which produces clip z, may differ from the plain projection.
    const Matrix4x4 oblique = MirrorReflection::CalculateObliqueMatrix(projection, plane);

    // Depth after the perspective divide: -1 is the near plane and 1 the far plane.
    auto ndcZ = [&](const Vector3& p) {
        Vector4 clip = oblique * Vector4(p, 1.0f);
        return clip.z / clip.w;
    };
    // Along the plane (perpendicular to its normal) the depth is the near plane's.
    const Vector3 along = Vector3::Cross(normal, Vector3(0, 1, 0)).Normalized();
    for (float t : {0.0f, 1.5f, -2.0f}) EXPECT_NEAR(ndcZ(through + along * t), -1.0f, 1e-3f) << t;
    // A point well behind the tilted plane must still fall inside the depth range, or the change
    // of the near plane would have cut away the visible scene.
    const float beyond = ndcZ(Vector3(0.0f, 0.0f, -40.0f));
    EXPECT_GT(beyond, -1.0f);
    EXPECT_LT(beyond, 1.0f);
    EXPECT_LT(ndcZ(Vector3(0.0f, 0.0f, -2.0f)), -1.0f) << "between the eye and the plane: clipped";

    // Screen position and perspective divide are untouched.
    for (int row : {0, 1, 3})
        for (int col = 0; col < 4; ++col)
            EXPECT_FLOAT_EQ(oblique(row, col), projection(row, col)) << row << col;
}

TEST(MirrorMathTest, ObliqueProjectionOfADegeneratePlaneIsTheProjectionItself) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f);
    // A zero plane has no direction, and the usual formula would divide by zero when scaling it.
    // The projection must come back unchanged instead of filled with NaN.
    const Matrix4x4 result = MirrorReflection::CalculateObliqueMatrix(projection, Vector4(0, 0, 0, 0));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) EXPECT_FLOAT_EQ(result(row, col), projection(row, col));
}

}  // namespace

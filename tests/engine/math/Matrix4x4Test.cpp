/*
 * Checks the 4x4 matrix type against hand-worked numbers and against the quaternion and vector
 * code it has to agree with. Matrices are built either from literals through FromRows or by the
 * factories (TRS, projections, camera, look-at), then probed by multiplying points or by comparing
 * entries. Later tests lean on the facts fixed by the earlier ones: column-major storage, column
 * vectors with the right-hand factor acting first, and an identity default. Each test builds its
 * own matrices; the two constant tables are the only shared data.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;
using mathtest::NearMatrix;

namespace {

// Takes the entries in reading order, so a literal looks like the matrix on paper. Filling goes
// through SetRow, which keeps the helper independent of the storage order that the first test
// checks.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r) m.SetRow(r, Vector4(rows[r][0], rows[r][1], rows[r][2], rows[r][3]));
    return m;
}

// det -1, with an all-integer inverse.
const float kGeneral[4][4] = {{2, 0, 1, 3}, {1, 1, 0, 2}, {0, 3, 1, 1}, {1, 0, 2, 1}};
// Written out by hand so that Inverse has a reference other than itself. Row 0 of kGeneral times
// column 0 here is 2*-11 + 0*-3 + 1*2 + 3*7 = 1, and times column 1 it is 30 + 0 - 3 - 27 = 0.
const float kGeneralInverse[4][4] = {{-11, 15, -5, 8}, {-3, 4, -1, 2}, {2, -3, 1, -1}, {7, -9, 3, -5}};

// Element (row, column) lives at data()[row + 4 * column], so a translation fills slots 12 to 14.
// Code that hands data() to something expecting this order would break if the layout changed.
TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    const float* d = t.data();
    EXPECT_EQ(d[12], 1.0f);
    EXPECT_EQ(d[13], 2.0f);
    EXPECT_EQ(d[14], 3.0f);
    EXPECT_EQ(d[15], 1.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));

    Matrix4x4 m = FromRows(kGeneral);
    EXPECT_EQ(m(0, 3), 3.0f);
    EXPECT_EQ(m(3, 0), 1.0f);
    EXPECT_EQ(m.data()[3], 1.0f);   // column 0, row 3
    EXPECT_EQ(m.data()[12], 3.0f);  // column 3, row 0
    // Writes through the reference that operator() returns; row 1, column 2 is slot 1 + 4 * 2 = 9.
    m(1, 2) = 9.0f;
    EXPECT_EQ(m.data()[9], 9.0f);
}

TEST(Matrix4x4, RowsAndColumns) {
    Matrix4x4 m = FromRows(kGeneral);
    EXPECT_EQ(m.GetRow(2), Vector4(0, 3, 1, 1));
    EXPECT_EQ(m.GetColumn(1), Vector4(0, 1, 3, 0));
    // Replacing column 3 changes the last entry of each row, so row 0 goes from (2, 0, 1, 3) to
    // (2, 0, 1, 7).
    m.SetColumn(3, Vector4(7, 8, 9, 10));
    EXPECT_EQ(m.GetRow(0), Vector4(2, 0, 1, 7));
    EXPECT_EQ(m(3, 3), 10.0f);
    // The constructor takes columns, not rows: entry (1, 2) is the second number of the third
    // vector, 10, and row 3 collects the last number of each vector.
    Matrix4x4 fromColumns(Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), Vector4(9, 10, 11, 12),
                          Vector4(13, 14, 15, 16));
    EXPECT_EQ(fromColumns(1, 2), 10.0f);
    EXPECT_EQ(fromColumns.GetRow(3), Vector4(4, 8, 12, 16));
    // Valid indices are 0 to 3. Getters and setters throw outside that range instead of touching
    // neighbouring storage.
    EXPECT_THROW(m.GetRow(4), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
    EXPECT_THROW(m.SetRow(4, Vector4()), std::out_of_range);
    EXPECT_THROW(m.SetColumn(4, Vector4()), std::out_of_range);
}

TEST(Matrix4x4, IdentityAndZero) {
    Matrix4x4 def;
    EXPECT_TRUE(def.IsIdentity());
    EXPECT_EQ(def, Matrix4x4::Identity());
    Matrix4x4 zero = Matrix4x4::Zero();
    // Looks at each stored float by itself, so the check does not depend on how operator==
    // compares matrices.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(zero.data()[i], 0.0f);
    EXPECT_FALSE(zero.IsIdentity());
    EXPECT_NE(zero, def);
}

// Compares TRS with the same steps done without a matrix: scale the point, rotate it with the
// quaternion, then add the position. The cases go from plain to mixed, the last one with a
// mirrored X axis.
TEST(Matrix4x4, TRSScalesThenRotatesThenMoves) {
    const struct {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector3 point;
    } cases[] = {
        {{1, 2, 3}, Quaternion::Identity(), {1, 1, 1}, {4, 5, 6}},
        {{0, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}, {0, 0, 1}},
        {{10, -2, 5}, Quaternion::Euler(30, 45, 60), {2, 3, 0.5f}, {1, -1, 2}},
        {{-3, 0, 7}, Quaternion::Euler(-80, 200, 10), {-1, 1, 4}, {0.5f, 8, -3}},
    };
    for (const auto& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, c.rotation, c.scale);
        // In the first case this is simply (4, 5, 6) + (1, 2, 3) = (5, 7, 9). In the third,
        // scaling gives (2, -3, 1) before the rotation and the move.
        Vector3 expected = c.rotation * Vector3::Scale(c.scale, c.point) + c.position;
        EXPECT_TRUE(Near(m.MultiplyPoint(c.point), expected));
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(c.point), expected));
        // A direction has no place, so the position must drop out while rotation and scale still
        // apply.
        EXPECT_TRUE(Near(m.MultiplyVector(c.point), c.rotation * Vector3::Scale(c.scale, c.point)));
        EXPECT_TRUE(NearMatrix(
            m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale)));
        // Rotation contributes 1 and translation nothing, which leaves the product of the scales:
        // 2 * 3 * 0.5 = 3 in the third case, and -4 in the last, where the sign records the
        // mirroring.
        EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
    EXPECT_TRUE(Near(Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::One())
                         .MultiplyPoint(Vector3::Forward()),
                     Vector3::Right()));
}

TEST(Matrix4x4, MultiplicationComposesRightFirst) {
    Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 2));
    Matrix4x4 b = Matrix4x4::TRS(Vector3(-4, 0, 1), Quaternion::Euler(-50, 5, 0), Vector3(1, 3, 1));
    Vector3 p(0.5f, -1, 2);
    // In a * b the point meets b first. Swapping the factors gives a different transform, so
    // callers must keep the order parent * child.
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_EQ(a * Matrix4x4::Identity(), a);

    Matrix4x4 g = FromRows(kGeneral);
    Vector4 v(1, 2, 3, 4);
    // Each sum is one row of g times v, giving (17, 11, 13, 11). Small integers are exact in
    // float, so rounding plays no part.
    EXPECT_EQ(g * v, Vector4(2 + 0 + 3 + 12, 1 + 2 + 0 + 8, 0 + 6 + 3 + 4, 1 + 0 + 6 + 4));
    // Row by column: (g * g)(0, 0) = 2*2 + 0*1 + 1*0 + 3*1.
    EXPECT_EQ((g * g)(0, 0), 7.0f);
    // Row 2 times column 1 gives 6, while the mirrored entry (1, 2) is 5, so swapping rows and
    // columns would show here.
    EXPECT_EQ((g * g)(2, 1), 0 * 0 + 3 * 1 + 1 * 3 + 1 * 0);
}

TEST(Matrix4x4, InverseAndDeterminant) {
    Matrix4x4 g = FromRows(kGeneral);
    EXPECT_FLOAT_EQ(g.Determinant(), -1.0f);
    EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(g), FromRows(kGeneralInverse)));
    EXPECT_TRUE(NearMatrix(g.Inverse() * g, Matrix4x4::Identity()));

    // One matrix of each kind the engine builds here: an affine one with uneven scale, both
    // projections and a view. The perspective matrix matters because its bottom row is not (0, 0,
    // 0, 1), which an inverse written for affine matrices would get wrong.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS(Vector3(3, -7, 2), Quaternion::Euler(33, -120, 75), Vector3(0.5f, 2, 3)),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
        Matrix4x4::WorldToCamera(Vector3(5, 1, -9), Quaternion::Euler(15, 40, 0)),
    };
    for (const Matrix4x4& m : matrices) {
        // Both orders are checked, since a correct inverse must cancel from the left and from the
        // right.
        EXPECT_TRUE(NearMatrix(Matrix4x4::Inverse(m) * m, Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(NearMatrix(m * Matrix4x4::Inverse(m), Matrix4x4::Identity(), 1e-3f));
    }
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)).Determinant(), 1.0f, 1e-5f);
}

TEST(Matrix4x4, SingularInverseIsZero) {
    // Flattening Y loses information, so the determinant is 0 and no inverse exists.
    Matrix4x4 singular = Matrix4x4::Scale(Vector3(1, 0, 1));
    EXPECT_EQ(singular.Determinant(), 0.0f);
    EXPECT_EQ(Matrix4x4::Inverse(singular), Matrix4x4::Zero());
    // Starts as a translation, neither zero nor identity, so any write to the output by the
    // failing TryInverse would be seen. Inverse signals the same failure by returning the zero
    // matrix, which callers have to check for themselves.
    Matrix4x4 untouched = Matrix4x4::Translate(Vector3(1, 1, 1));
    EXPECT_FALSE(singular.TryInverse(untouched));
    EXPECT_EQ(untouched, Matrix4x4::Translate(Vector3(1, 1, 1)));
    EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::Zero()), Matrix4x4::Zero());
}

TEST(Matrix4x4, Transpose) {
    Matrix4x4 g = FromRows(kGeneral);
    Matrix4x4 t = g.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), g(c, r));
    EXPECT_EQ(Matrix4x4::Transpose(t), g);
    // A rotation's transpose is its inverse.
    Matrix4x4 rot = Matrix4x4::Rotate(Quaternion::Euler(40, 10, -70));
    // The two sides take separate routes, one transposing the matrix and the other inverting the
    // quaternion before conversion.
    EXPECT_TRUE(
        NearMatrix(rot.Transpose(), Matrix4x4::Rotate(Quaternion::Inverse(Quaternion::Euler(40, 10, -70)))));
}

TEST(Matrix4x4, PerspectiveIsTheOpenGLProjection) {
    // fov 90 (cot 1), aspect 2, near 1, far 3.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 3);
    // X is cot / aspect = 1 / 2. The depth row is (far + near) / (near - far) = 4 / -2 = -2 and 2
    // * far * near / (near - far) = 6 / -2 = -3. The -1 in the last row makes clip w equal to -z,
    // the distance ahead of the camera.
    const float expected[4][4] = {{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}};
    EXPECT_TRUE(NearMatrix(p, FromRows(expected), 1e-6f));
    // Camera space looks down -Z: near maps to -1, far to +1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    // Clip z is -2 * -3 - 3 = 3 and w is 3, so the division gives 1.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -3)), Vector3(0, 0, 1)));
    // The frustum's top-right edge on the near plane.
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1)));
    // Edges at +-1 on a near plane 1 away span 90 degrees both ways, so the two factories must
    // give the same matrix.
    EXPECT_TRUE(
        NearMatrix(Matrix4x4::Frustum(-1, 1, -1, 1, 1, 3), Matrix4x4::Perspective(90, 1, 1, 3), 1e-6f));

    Matrix4x4 q = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // cot(30 degrees) = 1.7320508, and dividing it by 16 / 9 gives the X entry 0.9742785. The
    // field of view is therefore the full vertical angle, in degrees.
    EXPECT_NEAR(q(1, 1), 1.7320508f, 1e-5f);
    EXPECT_NEAR(q(0, 0), 0.9742785f, 1e-5f);
    EXPECT_NEAR(q(2, 2), -1.0006002f, 1e-6f);
    EXPECT_NEAR(q(2, 3), -0.6001801f, 1e-6f);
    EXPECT_EQ(q(3, 2), -1.0f);
    EXPECT_EQ(q(3, 3), 0.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 100);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, -1, -0.1f)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -100)), Vector3(1, 1, 1)));
    // Halfway between 0.1 and 100 is 50.05, and it lands at depth 0 because orthographic depth is
    // linear. Near and far are distances, hence the negative z of the points.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -50.05f)), Vector3(0, 0, 0)));
    Matrix4x4 offCentre = Matrix4x4::Ortho(0, 800, 0, 600, -1, 1);
    EXPECT_TRUE(Near(offCentre.MultiplyPoint(Vector3(400, 300, 0)), Vector3(0, 0, 0)));
    // The right edge maps to +1 and the bottom edge to -1, so y grows upwards from the fourth
    // argument's opposite side, the third.
    EXPECT_TRUE(Near(offCentre.MultiplyPoint(Vector3(800, 0, 0)), Vector3(1, -1, 0)));
}

TEST(Matrix4x4, WorldToCameraLooksDownPlusZInTheWorld) {
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1, 0.3f, 1000);
    Matrix4x4 view = Matrix4x4::WorldToCamera(Vector3(0, 0, -10), Quaternion::Identity());
    // The origin is 10 units ahead of the camera, and ahead is negative z in camera space.
    EXPECT_TRUE(Near(view.MultiplyPoint(Vector3(0, 0, 0)), Vector3(0, 0, -10)));
    // The point comes back unchanged only because of the numbers chosen: world z -5 is 5 units
    // ahead of a camera at -10, which also reads -5.
    EXPECT_TRUE(Near(view.MultiplyPoint(Vector3(1, 2, -5)), Vector3(1, 2, -5)));

    Matrix4x4 viewProjection = projection * view;
    Vector3 centre = viewProjection.MultiplyPoint(Vector3(0, 0, 0));
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    // Depth 10 lies between near 0.3 and far 1000, so the result must fall strictly inside the
    // clip range.
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    EXPECT_GT(viewProjection.MultiplyPoint(Vector3(1, 0, 0)).x, 0.0f);  // world right is screen right
    EXPECT_GT(viewProjection.MultiplyPoint(Vector3(0, 1, 0)).y, 0.0f);  // world up is screen up
    // Behind the camera: clip w is negative.
    EXPECT_LT((viewProjection * Vector4(0, 0, -20, 1)).w, 0.0f);

    // A camera yawed right looks down world +X; its right is world -Z.
    Quaternion yawed = Quaternion::Euler(0, 90, 0);
    Matrix4x4 yawedView = Matrix4x4::WorldToCamera(Vector3::Zero(), yawed);
    // Five units along the view direction become z = -5; the next line checks that five units
    // along the camera's right become x = +5.
    EXPECT_TRUE(Near(yawedView.MultiplyPoint(Vector3(5, 0, 0)), Vector3(0, 0, -5)));
    EXPECT_TRUE(Near(yawedView.MultiplyPoint(Vector3(0, 0, -5)), Vector3(5, 0, 0)));

    Vector3 position(3, -2, 8);
    Quaternion rotation = Quaternion::Euler(20, -35, 5);
    // The view matrix undoes the camera's transform and then flips Z, turning the world's +Z
    // forward into the -Z that the projections expect. The flip stands on the left because it must
    // act last.
    EXPECT_TRUE(NearMatrix(Matrix4x4::WorldToCamera(position, rotation),
                           Matrix4x4::Scale(Vector3(1, 1, -1)) *
                               Matrix4x4::Inverse(Matrix4x4::TRS(position, rotation, Vector3::One()))));
}

// Unlike WorldToCamera, this places an object in the world: its local +Z points at the target and
// nothing is inverted or flipped.
TEST(Matrix4x4, LookAtIsAnObjectTransform) {
    Vector3 from(1, 2, 3), to(4, 2, 7);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    EXPECT_TRUE(Near(m.GetPosition(), from));
    // to - from is (3, 0, 4), of length 5, so five units along local forward reach the target
    // exactly. The direction is level, which is why up stays unchanged on the next line.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(0, 0, 5)), to));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Up()), Vector3::Up()));
    EXPECT_TRUE(NearMatrix(m, Matrix4x4::TRS(from, Quaternion::LookRotation(to - from), Vector3::One())));
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m;
    // On an otherwise identity matrix this makes w = 2 for any point, so MultiplyPoint halves (2,
    // 4, 6). MultiplyPoint3x4 ignores the bottom row and is therefore only right for affine
    // matrices, not projections.
    m.SetRow(3, Vector4(0, 0, 0, 2));
    EXPECT_EQ(m.MultiplyPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2, 4, 6)), Vector3(2, 4, 6));
    EXPECT_EQ(Matrix4x4::Translate(Vector3(1, 1, 1)).MultiplyVector(Vector3(2, 4, 6)), Vector3(2, 4, 6));
}

}  // namespace

/*
 * Checks the 3D vector type and the left-handed axes (X right, Y up, Z forward) on which the
 * matrix and quaternion tests rely. The tests begin with constants, operators and the tolerance of
 * ==, which the EXPECT_EQ lines further down depend on. They go on to angles, interpolation and
 * projection, with zero-length input tried wherever a division is involved. SmoothDamp comes last;
 * it carries its velocity between calls through a reference, so the tests reset that variable
 * before starting a new motion.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using mathtest::Near;

namespace {

TEST(Vector3, ConstantsFollowLeftHandedYUpZForward) {
    EXPECT_EQ(Vector3::Up(), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::Down(), Vector3(0, -1, 0));
    EXPECT_EQ(Vector3::Right(), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Left(), Vector3(-1, 0, 0));
    EXPECT_EQ(Vector3::Forward(), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Back(), Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::One(), Vector3(1, 1, 1));
    EXPECT_EQ(Vector3::Zero(), Vector3());
    // Left-handed: right x up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // The components are 2*6 - 3*5 = -3, 3*4 - 1*6 = 6 and 1*5 - 2*4 = -3. The formula is the
    // usual one; only the meaning of the axes makes it left-handed.
    EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, Vector3(2, 4, 6));
    EXPECT_EQ(2.0f * a, Vector3(2, 4, 6));
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, -10, 18));
    // Runs through (5, -3, 9), (4, -4, 8), (8, -8, 16) and ends at (2, -2, 4). Working on a copy
    // keeps a intact for the index checks below.
    Vector3 c = a;
    c += b;
    c -= Vector3(1, 1, 1);
    c *= 2.0f;
    c /= 4.0f;
    EXPECT_EQ(c, Vector3(2, -2, 4));
    // The member Scale changes the vector in place, while the static one above returns a new
    // vector.
    c.Scale(Vector3(1, 2, 3));
    EXPECT_EQ(c, Vector3(2, -4, 12));

    EXPECT_FLOAT_EQ(a[0], 1.0f);
    EXPECT_FLOAT_EQ(a[2], 3.0f);
    // The index returns a reference, so this writes y.
    a[1] = 9.0f;
    EXPECT_FLOAT_EQ(a.y, 9.0f);
    EXPECT_THROW(a[3], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    // A const vector uses the read-only index operator, which needs its own range check.
    const Vector3 k(1, 2, 3);
    EXPECT_THROW(k[3], std::out_of_range);
}

TEST(Vector3, EqualityIsApproximate) {
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1.000001f, 2, 3));  // difference^2 = 1e-12
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1.0001f, 2, 3));   // difference^2 = 1e-8
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1.0001f, 2, 3));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN makes the squared difference NaN, and comparing that with the tolerance is false, so
    // such a vector is unequal even to itself.
    EXPECT_FALSE(Vector3(nan, 0, 0) == Vector3(nan, 0, 0));
}

TEST(Vector3, MagnitudeAndNormalize) {
    Vector3 v(3, 4, 12);
    EXPECT_FLOAT_EQ(v.Magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 169.0f);
    // Normalized and the static Normalize leave v as it is; only the member Normalize below
    // changes it, which is why the length 13 is checked first.
    EXPECT_EQ(v.Normalized(), Vector3(3.0f / 13, 4.0f / 13, 12.0f / 13));
    EXPECT_EQ(Vector3::Normalize(v), v.Normalized());
    v.Normalize();
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
    // Shorter than 1e-5 counts as no direction at all.
    EXPECT_EQ(Vector3(0.000009f, 0, 0).Normalized(), Vector3::Zero());
    // Just above the cutoff, so it does become a full unit vector.
    EXPECT_EQ(Vector3(0.00002f, 0, 0).Normalized(), Vector3::Right());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(4, 5, 1)), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, -5, 6)), 12.0f);
}

TEST(Vector3, AngleAndSignedAngle) {
    // The inputs have various lengths because only direction may count. In the 120 degree row both
    // vectors have length 2 and their dot is -2, so the cosine is -2 / 4 = -0.5.
    const struct {
        Vector3 from, to;
        float angle;
    } cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90.0f},
        {Vector3::Forward(), Vector3::Back(), 180.0f},
        {Vector3::Forward(), Vector3(0, 0, 5), 0.0f},
        {Vector3(1, 0, 0), Vector3(1, 1, 0), 45.0f},
        {Vector3(2, 0, 0), Vector3(-1, 1.7320508f, 0), 120.0f},
        {Vector3::Zero(), Vector3::Up(), 0.0f},  // no direction: 0
    };
    for (const auto& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    // A tiny but real angle is not lost to rounding.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3(0.001f, 0, 1)), 0.0572958f, 1e-5f);

    // Signed like the rotation about the axis: a positive yaw turns forward to the right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    // Swapping the two vectors flips the sign, and so does reversing the axis on the next line.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3(1, 0, 1), Vector3::Up()), 45.0f, 1e-4f);
}

TEST(Vector3, LerpClampsAndUnclampedExtrapolates) {
    Vector3 a(0, 10, -2), b(10, 20, 2);
    // A quarter of the way: 0 + 2.5, 10 + 2.5 and -2 + 1.
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), Vector3(2.5f, 12.5f, -1));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    // Twice the difference (10, 10, 4) added to a, which goes past b.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 30, 6));
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, -1.0f), Vector3(-10, 0, -6));
}

TEST(Vector3, MoveTowards) {
    Vector3 from(0, 0, 0), to(3, 4, 0);
    // The distance is 5, so a step of 1 moves a fifth of the way, to (0.6, 0.8, 0).
    EXPECT_EQ(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 50.0f), to);
    // A negative step moves directly away from the target.
    EXPECT_EQ(Vector3::MoveTowards(from, to, -1.0f), Vector3(-0.6f, -0.8f, 0));
    // No distance is left, so there is no direction to divide out and the target is returned.
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f), to);
}

TEST(Vector3, ClampMagnitude) {
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    // Shorter than the limit, so it is left alone; the limit shortens vectors and does not stretch
    // them.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 10.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 4), 0.0f), Vector3::Zero());
}

TEST(Vector3, ProjectReflect) {
    // The length of the second vector cancels: dot 8 over squared length 4 is 2, and 2 * (0, 2, 0)
    // = (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(1, 1, 0), Vector3(1, -1, 0)), Vector3::Zero());
    EXPECT_EQ(Vector3::Project(Vector3(1, 2, 3), Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 10, 0)), Vector3(3, 0, 5));
    // With a zero normal nothing is taken away, which matches Project returning zero for the same
    // input.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::Zero()), Vector3(3, 4, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    // Facing the normal or its opposite gives the same mirror, since the normal enters the formula
    // twice.
    EXPECT_EQ(Vector3::Reflect(Vector3(0, 0, 2), Vector3::Back()), Vector3(0, 0, -2));
}

TEST(Vector3, MinMax) {
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, -3), Vector3(2, -5, 0)), Vector3(1, -5, -3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, -3), Vector3(2, -5, 0)), Vector3(2, 5, 0));
}

TEST(Vector3, ConvertsExplicitlyToAndFromVector2) {
    Vector3 v(Vector2(1, 2));
    EXPECT_EQ(v, Vector3(1, 2, 0));
    // Going up from 2D, z is 0 unless given; going down, z is dropped. Both need an explicit
    // conversion, so losing z can't happen unnoticed.
    EXPECT_EQ(Vector3(Vector2(1, 2), 7.0f), Vector3(1, 2, 7));
    EXPECT_EQ(static_cast<Vector2>(Vector3(4, 5, 6)), Vector2(4, 5));
}

TEST(Vector3, SmoothDampAgreesWithScalarAlongALine) {
    // Along one direction the vector spring is the scalar one.
    const float inf = Mathf::Infinity;
    Vector3 velocity;
    Vector3 out = Vector3::SmoothDamp(Vector3::Zero(), Vector3(0, 0, 10), velocity, 1.0f, inf, 0.1f);
    EXPECT_TRUE(Near(out, Vector3(0, 0, 0.172634f)));
    EXPECT_TRUE(Near(velocity, Vector3(0, 0, 3.275789f)));

    // The speed cap applies to the length: distance 50 capped to 10 gives the 0 -> 10 step, scaled along
    // (0.6, 0.8).
    velocity = Vector3::Zero();
    out = Vector3::SmoothDamp(Vector3::Zero(), Vector3(30, 40, 0), velocity, 1.0f, 10.0f, 0.1f);
    // The scalar step 0.172634 times 0.6 and 0.8. Capping each axis separately would bend the path
    // away from the target.
    EXPECT_TRUE(Near(out, Vector3(0.103580f, 0.138107f, 0)));
    EXPECT_TRUE(Near(velocity, Vector3(1.965473f, 2.620631f, 0)));
}

TEST(Vector3, SmoothDampNeverOvershoots) {
    // At speed 5 with only 0.01 left, a 0.1 step would pass the target. The result is the target
    // itself, with the velocity cleared.
    Vector3 velocity(0, 0, 5);
    Vector3 out =
        Vector3::SmoothDamp(Vector3(0, 0, 9.99f), Vector3(0, 0, 10), velocity, 0.1f, Mathf::Infinity, 0.1f);
    EXPECT_EQ(out, Vector3(0, 0, 10));
    EXPECT_EQ(velocity, Vector3::Zero());

    const Vector3 start(5, -3, 2);
    const Vector3 target(-1, 4, 8);
    Vector3 current = start;
    velocity = Vector3::Zero();
    // About 33 seconds at 60 steps a second, over a hundred times the smoothing time of 0.3, so it
    // should have settled. The velocity left by one step feeds the next.
    for (int i = 0; i < 2000; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Still on the start's side of the target.
        ASSERT_GE(Vector3::Dot(current - target, start - target), 0.0f) << "step " << i;
    }
    EXPECT_TRUE(Near(current, target));
}

}  // namespace

/*
 * Checks quaternion rotations by turning known vectors and by comparing with rotations built
 * another way. The first tests fix the conventions: degrees, components in x, y, z, w order, Euler
 * angles applied as roll, pitch, yaw, and the right operand of a product acting first. The later
 * ones use Euler and AngleAxis as the reference for LookRotation, FromToRotation and the
 * interpolators. Since q and -q turn vectors alike but compare unequal, tests use SameRotation
 * where only the turn matters, and == where the sign is part of the promise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

namespace {

// Sine and cosine of 45 degrees. A quaternion stores half the angle, so a 90 degree turn has this
// value both in its axis component and in w.
const float kHalfSqrt2 = 0.70710678f;

TEST(Quaternion, DefaultIsIdentity) {
    Quaternion q;
    EXPECT_EQ(q, Quaternion(0, 0, 0, 1));
    EXPECT_EQ(Quaternion::Identity() * Vector3(1, 2, 3), Vector3(1, 2, 3));
    // Index 3 is w, the last component; 4 is already out of range and throws.
    EXPECT_FLOAT_EQ(q[3], 1.0f);
    EXPECT_THROW(q[4], std::out_of_range);
}

TEST(Quaternion, EulerAxesFollowTheEngineConventions) {
    // Positive yaw turns right, positive pitch looks down, positive roll turns right into up.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Half of 90 is 45 degrees, so the yaw's Y component and w are both sin 45 = cos 45, and the
    // other components stay 0.
    EXPECT_EQ(Quaternion::Euler(0, 90, 0), Quaternion(0, kHalfSqrt2, 0, kHalfSqrt2));
    EXPECT_EQ(Quaternion::Euler(90, 0, 0), Quaternion(kHalfSqrt2, 0, 0, kHalfSqrt2));
    EXPECT_EQ(Quaternion::Euler(0, 0, 90), Quaternion(0, 0, kHalfSqrt2, kHalfSqrt2));
    EXPECT_EQ(Quaternion::Euler(Vector3(0, 90, 0)), Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    const Vector3 cases[] = {{30, 45, 60}, {-20, 170, 5}, {80, -60, 120}, {10, 200, 300}};
    for (const Vector3& e : cases) {
        // Built from three single-axis turns. The rightmost factor acts first, so roll about Z
        // comes before pitch about X, and yaw about Y comes last.
        Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                              Quaternion::AngleAxis(e.x, Vector3::Right()) *
                              Quaternion::AngleAxis(e.z, Vector3::Forward());
        EXPECT_EQ(Quaternion::Euler(e), expected) << e.x << ", " << e.y << ", " << e.z;
    }
    // Order matters: rolling after the yaw is a different rotation.
    EXPECT_NE(Quaternion::Euler(30, 45, 60), Quaternion::AngleAxis(60, Vector3::Forward()) *
                                                 Quaternion::AngleAxis(30, Vector3::Right()) *
                                                 Quaternion::AngleAxis(45, Vector3::Up()));
}

// These angles survive the trip unchanged because they are already in the form EulerAngles
// returns: pitch below 90 or above 270, yaw and roll from 0 up to 360. Other inputs come back as a
// different but equivalent triple, which the next test covers.
TEST(Quaternion, EulerAnglesRoundTripTypicalAngles) {
    const Vector3 cases[] = {
        {0, 0, 0},   {30, 45, 60},   {10, 200, 300}, {80, 10, 20}, {300, 0, 0}, {45, 90, 0},
        {0, 270, 0}, {350, 10, 355}, {85, 170, 5},   {275, 1, 2},  {0, 0, 180}, {60, 359, 1},
    };
    for (const Vector3& e : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(e).EulerAngles(), e, 1e-3f)) << e.x << ", " << e.y << ", " << e.z;
}

TEST(Quaternion, EulerAnglesAreCanonical) {
    // Many triples describe one rotation, and EulerAngles has to settle on one. For (120, 10, 20)
    // the pitch becomes 180 - 120 = 60, while yaw and roll each gain 180.
    const struct {
        Vector3 in, out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 0, -30}, {0, 0, 330}},
        {{370, 0, 720}, {10, 0, 0}},
        // Pitch past vertical flips yaw and roll.
        {{120, 10, 20}, {60, 190, 200}},
        {{180, 0, 0}, {0, 180, 180}},
        // Looking straight down, yaw carries yaw - roll; straight up, yaw + roll.
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 10}, {90, 20, 0}},
        {{-90, 30, 10}, {270, 40, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(e, c.out, 1e-3f)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
        // The numbers may differ from the input, but rebuilding from them must give the same turn.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    }
    // Within 0.0001 rad below zero an angle stays slightly negative instead of jumping to ~360.
    EXPECT_NEAR(Quaternion::Euler(0, 359.999f, 0).EulerAngles().y, -0.001f, 1e-4f);
    // -0.01 degrees is about 0.00017 rad, past the 0.0001 rad margin, so it wraps to 359.99. The
    // -0.001 degrees above is about 0.000017 rad and stays negative, so callers can't rely on a
    // strict 0 to 360 range.
    EXPECT_NEAR(Quaternion::Euler(0, -0.01f, 0).EulerAngles().y, 359.99f, 1e-3f);
    Quaternion q;
    q.SetEulerAngles(Vector3(10, 20, 30));
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30));
}

TEST(Quaternion, EulerAnglesOfAnUnnormalisedQuaternion) {
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // Three times the length but the same rotation. The angles must depend on the ratios of the
    // components, or a quaternion that has drifted from unit length would read wrongly.
    Quaternion scaled(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
    EXPECT_TRUE(Near(scaled.EulerAngles(), Vector3(30, 45, 60), 1e-3f));
}

TEST(Quaternion, AngleAxis) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    // The axis is normalised for the caller.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::AngleAxis(90, Vector3::Up()));
    // A zero axis gives no direction to turn about, so the result is no rotation rather than NaN
    // from dividing by its length.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
    // A half turn about Y negates x and z and leaves y alone.
    EXPECT_EQ(Quaternion::AngleAxis(180, Vector3::Up()) * Vector3(1, 2, 3), Vector3(-1, 2, -3));

    float angle = 0;
    Vector3 axis;
    // ToAngleAxis returns through its two reference arguments, which are overwritten by each call
    // below.
    Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3(1, 1, 0).Normalized());
    // -30 about up is the same turn as +30 about down. The angle comes back positive and the axis
    // carries the direction.
    Quaternion::AngleAxis(-30, Vector3::Up()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3::Down());
    // With no turn the axis is undefined; X is reported so that callers still get a unit vector
    // along with angle 0.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
}

TEST(Quaternion, CompositionAppliesRightOperandFirst) {
    Quaternion a = Quaternion::Euler(10, 70, -20);
    Quaternion b = Quaternion::Euler(-45, 5, 33);
    const Vector3 v(1, -2, 0.5f);
    // Turning by the product equals turning by b and then by a, the same order that the matrices
    // use.
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    EXPECT_EQ(Quaternion::Identity() * a, a);
    EXPECT_EQ(a * Quaternion::Identity(), a);
    // Rotations keep lengths.
    EXPECT_NEAR((a * v).Magnitude(), v.Magnitude(), 1e-5f);
}

TEST(Quaternion, InverseUndoesRotation) {
    Quaternion q = Quaternion::Euler(25, -130, 70);
    // The inverse has to cancel from either side. These use ==, which also requires the product to
    // come out as +identity and not as its negative.
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::Identity());
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(3, 4, 5)), Vector3(3, 4, 5)));
}

// The dot product of two unit quaternions is the cosine of half the angle between them. It hardly
// moves for small angles, so == accepts a difference of 0.01 degrees and rejects one of 0.5.
TEST(Quaternion, EqualityIsByDotAndSignSensitive) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion negated(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.01f));  // dot ~ 1 - 4e-9
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 30.5f));  // dot ~ 1 - 1e-5
    EXPECT_TRUE(q != negated);                            // same rotation, but unequal
    // Each component enters a rotated vector in products of two, so flipping all four signs
    // cancels out.
    EXPECT_EQ(q * Vector3(1, 2, 3), negated * Vector3(1, 2, 3));
}

TEST(Quaternion, AngleBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 50, 0)), 40.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 180)), 180.0f, 1e-3f);
    // A 270 degree yaw is 90 degrees the other way, and Angle reports the shorter of the two.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // Exact zeros are expected here. Rounding can leave the dot of q with itself slightly off 1,
    // and an arc cosine would turn that into a small false angle.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    // Only the direction of forward counts, so length 3 makes no difference.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(0, 0, -3)), Quaternion::Euler(0, 180, 0)));
    // Looking up with the back as "up" is a -90 pitch.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::Up(), Vector3::Back()), Quaternion::Euler(-90, 0, 0)));

    // Forward is exact; up is the given up made perpendicular.
    Vector3 forward(1, 2, 3);
    // Neither input is unit length and they are not perpendicular, so this exercises both the
    // normalising and the correction of up.
    Quaternion q = Quaternion::LookRotation(forward, Vector3(0, 1, 0.2f));
    EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
    Vector3 up = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    // Right is perpendicular to the given up as well. Together with the check that up.y is
    // positive, this fixes the roll, which forward alone would leave open.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3(0, 1, 0.2f)), 0.0f, 1e-5f);

    // Rolled: up along the world's right.
    Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    // A roll of -90 turns the object's up towards the world's right, the reverse of the positive
    // roll that turns right into up.
    EXPECT_TRUE(SameRotation(rolled, Quaternion::Euler(0, 0, -90)));
}

TEST(Quaternion, LookRotationDegenerateInput) {
    // No direction to look in, so the result is identity instead of a rotation full of NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: falls back to the shortest turn from +Z.
    Quaternion q = Quaternion::LookRotation(Vector3::Up());
    // The default up is the same vector as forward here, so their cross product is zero and cannot
    // supply a right axis.
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Up()));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(-90, 0, 0)));
}

TEST(Quaternion, FromToRotation) {
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0));
    // Lengths are ignored, so parallel vectors need no turn; a zero vector on the next line is
    // treated the same way.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Up(), Vector3(0, 7, 0)), Quaternion::Identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());

    // The last two pairs sit close to the awkward ends, where the axis comes from a very small
    // cross product and precision is easily lost.
    const Vector3 pairs[][2] = {
        {{1, 2, 3}, {-4, 0.5f, 2}},
        {{0, 0, 1}, {0.001f, 0, -1}},    // nearly opposite
        {{3, -1, 0}, {3, -1.0001f, 0}},  // nearly equal
    };
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized()))
            << p[0].x << ", " << p[0].y << ", " << p[0].z;
        // The shortest turn: by exactly the angle between them.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(p[0], p[1]), 0.01f);
    }

    // Opposite directions: a half turn about a perpendicular axis (X for forward to back).
    Quaternion flip = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back());
    EXPECT_TRUE(Near(flip * Vector3::Forward(), Vector3::Back()));
    // Opposite vectors have a zero cross product and any perpendicular axis would do, so the
    // choice of X is pinned down to keep results repeatable.
    EXPECT_TRUE(SameRotation(flip, Quaternion::AngleAxis(180, Vector3::Right())));
    Quaternion flip2 = Quaternion::FromToRotation(Vector3(1, 1, 1), Vector3(-2, -2, -2));
    // The input's length is kept: the result is (-1, -1, -1), not the (-2, -2, -2) given as the
    // target direction.
    EXPECT_TRUE(Near(flip2 * Vector3(1, 1, 1), Vector3(-1, -1, -1)));
}

TEST(Quaternion, SlerpFollowsTheShorterArcAtConstantSpeed) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    // Slerp limits t to 0 to 1, so t = 2 stops at b and t = -1 at a.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    // Without the limit, t = 2 goes twice the 90 degrees to 180, and t = -0.5 on the next line
    // goes back to -45.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, -45, 0)));

    // The sign of an operand does not send it the long way round.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // a and negB have a negative dot product, so one operand must be negated before blending to
    // stay on the 90 degree path.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));

    // Constant angular speed on a wide arc.
    Quaternion c = Quaternion::Euler(20, 170, -30);
    // The angle covered from a must be t times the whole angle. Plain blending followed by
    // normalising would pass at the middle but drift from this at the other values.
    for (float t : {0.1f, 0.25f, 0.6f, 0.9f}) {
        Quaternion s = Quaternion::Slerp(a, c, t);
        EXPECT_NEAR(Quaternion::Angle(a, s), t * Quaternion::Angle(a, c), 0.05f) << t;
        EXPECT_NEAR(Quaternion::Dot(s, s), 1.0f, 1e-5f);
    }
    // Nearly equal rotations still interpolate accurately.
    Quaternion d = Quaternion::Euler(0, 0.5f, 0);
    // A quarter of 0.5 degrees is 0.125. The usual slerp weights divide by the sine of the angle,
    // which is close to 0 here.
    EXPECT_NEAR(Quaternion::Slerp(a, d, 0.25f).EulerAngles().y, 0.125f, 1e-4f);
}

TEST(Quaternion, LerpIsNormalisedAndShortest) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // A plain average of these two would have length cos 22.5 = 0.92, so the result has to be
    // normalised to remain a rotation.
    Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0)));  // symmetric midpoint is exact
    EXPECT_EQ(Quaternion::Lerp(a, b, 5.0f), b);
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Averaging a with negB as it stands would give a turn of -135 degrees, the long way round;
    // flipping the sign first gives the expected 45.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LerpUnclamped(a, b, 1.0f), b));
}

TEST(Quaternion, RotateTowards) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    // The third argument is the largest step in degrees: 30 of the 90 are covered. A step of 90 or
    // more lands on the target without passing it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 120), to);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 90), to);
    // A negative step moves away from the target, here 30 degrees in the opposite direction.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -30), Quaternion::Euler(0, -30, 0)));
    // Already there, so the remaining angle is 0 and must not be used as a divisor.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 5), to);
    // Arriving from the far side of the sign returns the target itself.
    Quaternion negFrom(-0.0f, -0.0f, -0.0f, -1.0f);
    // Uses == on purpose: negFrom is the same rotation as identity but would lead to -to if the
    // sign were carried over.
    EXPECT_EQ(Quaternion::RotateTowards(negFrom, to, 180), to);
}

TEST(Quaternion, Normalized) {
    EXPECT_EQ(Quaternion(0, 0, 0, 2).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 3, 0, 3).Normalized(), Quaternion(0, kHalfSqrt2, 0, kHalfSqrt2));
    // Zero length cannot be scaled to 1, so the fallback is identity, a valid rotation, where a
    // vector would fall back to zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    Quaternion q(1, 1, 1, 1);
    // Normalize works in place. The length is sqrt(1 + 1 + 1 + 1) = 2, so each component is
    // halved.
    q.Normalize();
    EXPECT_EQ(q, Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace

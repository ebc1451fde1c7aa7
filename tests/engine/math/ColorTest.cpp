/*
 * Checks the float Color and the 8-bit Color32, and the conversions between them. Color arithmetic
 * may leave the 0 to 1 range, whereas Color32 has to fit each result into a byte, so rounding,
 * truncation and saturation get cases of their own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathTestSupport.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

using engine::Color;
using engine::Color32;
using engine::Vector4;

namespace {

TEST(Color, Constants) {
    EXPECT_EQ(Color::White(), Color(1, 1, 1, 1));
    EXPECT_EQ(Color::Black(), Color(0, 0, 0, 1));
    EXPECT_EQ(Color::Red(), Color(1, 0, 0));
    EXPECT_EQ(Color::Green(), Color(0, 1, 0));
    EXPECT_EQ(Color::Blue(), Color(0, 0, 1));
    EXPECT_EQ(Color::Cyan(), Color(0, 1, 1));
    EXPECT_EQ(Color::Magenta(), Color(1, 0, 1));
    EXPECT_EQ(Color::Grey(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Gray(), Color::Grey());
    EXPECT_EQ(Color::Clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color(), Color::Clear());
    // Ported content expects the commercial engine's warmer yellow, not (1, 1, 0).
    EXPECT_EQ(Color::Yellow(), Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_EQ(Color32::FromColor(Color::Yellow()), Color32(255, 235, 4, 255));
}

// Sums are not clamped, so 1.1 and 1.3 are valid results. Equality allows a small error: alpha
// 0.800001 equals 0.8, but 0.81 does not.
TEST(Color, ArithmeticAndEquality) {
    Color a(0.2f, 0.4f, 0.6f, 0.8f), b(0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a + b, Color(0.7f, 0.9f, 1.1f, 1.3f));
    EXPECT_EQ(a - b, Color(-0.3f, -0.1f, 0.1f, 0.3f));
    EXPECT_EQ(a * b, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(a * 2.0f, Color(0.4f, 0.8f, 1.2f, 1.6f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(a == Color(0.2f, 0.4f, 0.6f, 0.800001f));
    EXPECT_TRUE(a != Color(0.2f, 0.4f, 0.6f, 0.81f));
    EXPECT_FLOAT_EQ(a[1], 0.4f);
    a[3] = 1.0f;
    EXPECT_FLOAT_EQ(a.a, 1.0f);
    EXPECT_THROW(a[4], std::out_of_range);
    EXPECT_EQ(static_cast<Vector4>(a), Vector4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(Color(Vector4(1, 0, 0, 0.5f)), Color(1, 0, 0, 0.5f));
}

TEST(Color, LerpClampsT) {
    Color a = Color::Black(), b = Color(1, 0.5f, 0, 0);
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(Color::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Color::Lerp(a, b, -1.0f), a);
    // Past the end the line simply goes on: red is 0 + 2 * 1 = 2 and alpha is 1 + 2 * (0 - 1) =
    // -1.
    EXPECT_EQ(Color::LerpUnclamped(a, b, 2.0f), Color(2, 1, 0, -1));
}

TEST(Color, DerivedValues) {
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1.0f);
    // Channels are weighted rather than averaged; red alone counts for 0.299, not a third.
    EXPECT_FLOAT_EQ(Color::Red().Grayscale(), 0.299f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 5.0f).MaxColorComponent(), 0.9f);  // alpha is not a colour
    Color c(0.5f, 0.0f, 1.0f, 0.3f);
    // Only the colour channels go through the gamma curve, so alpha stays 0.3 both ways.
    Color linear = c.Linear();
    EXPECT_NEAR(linear.r, 0.214041f, 1e-5f);
    EXPECT_FLOAT_EQ(linear.b, 1.0f);
    EXPECT_FLOAT_EQ(linear.a, 0.3f);
    EXPECT_EQ(linear.Gamma(), c);
}

// A channel is clamped, scaled by 255 and rounded: 0.998 * 255 = 254.49 gives 254, and 0.003 * 255
// = 0.765 gives 1.
TEST(Color32, ConvertsToAndFromEightBit) {
    const struct {
        float channel;
        uint8_t byte;
    } cases[] = {
        {0.0f, 0},   {1.0f, 255}, {0.2f, 51},    {0.5f, 128},  // 127.5 rounds to even 128
        {1.5f, 255}, {-0.2f, 0},  {0.998f, 254}, {0.003f, 1},
    };
    for (const auto& c : cases) {
        Color32 converted = Color32::FromColor(Color(c.channel, 0, 0, 1));
        EXPECT_EQ(converted.r, c.byte) << c.channel;
    }
    EXPECT_EQ(Color32(Color(0.2f, 0.4f, 0.6f, 0.8f)), Color32(51, 102, 153, 204));
    EXPECT_EQ(Color32(51, 102, 153, 204).ToColor(), Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(Color32(0, 0, 0, 0), Color32());
    EXPECT_NE(Color32(1, 0, 0, 0), Color32());
    // Every byte survives a round trip through Color.
    for (int v = 0; v < 256; ++v) {
        // Division by 255 is inexact in float, so the trip back works only because FromColor
        // rounds; truncation could lose one.
        Color32 c(static_cast<uint8_t>(v), 0, 0, 255);
        ASSERT_EQ(Color32::FromColor(c.ToColor()), c) << v;
    }
}

TEST(Color32, PackingAndLerp) {
    // Red sits in the highest byte and alpha in the lowest.
    Color32 c = Color32::FromRGBA(0x11223344u);
    EXPECT_EQ(c, Color32(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(c.ToRGBA(), 0x11223344u);
    // Halfway from 0 to 255 is 127.5, which Lerp cuts to 127 although FromColor rounds it to 128.
    // At t = 2 red reaches 510 and green -100, held to 255 and 0.
    Color32 a(0, 100, 200, 255), b(255, 0, 100, 255);
    EXPECT_EQ(Color32::Lerp(a, b, 0.5f), Color32(127, 50, 150, 255));  // truncates
    EXPECT_EQ(Color32::Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Color32::LerpUnclamped(a, b, 2.0f), Color32(255, 0, 0, 255));  // saturates, no wrap
}

}  // namespace

/*
 * Covers the remaining input state: key names, typed text, tilt and the sharing of one Input per
 * runtime. The name tests are plain functions with no runtime. The others feed values between
 * frames and expect them to appear once the next frame has run.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>

#include "tests/engine/input/InputFixture.h"

using namespace engine;

class InputStateTest : public testing_support::InputFixture {};

TEST(KeyCodeNames, EveryKeyHasAUniqueNameThatReadsBack) {
    std::set<std::string> seen;
    // Starts at 1 because None has no name, which is checked after the loop.
    for (int i = 1; i < kKeyCodeCount; ++i) {
        auto code = static_cast<KeyCode>(i);
        std::string name(KeyName(code));
        ASSERT_FALSE(name.empty()) << i;
        // insert reports false for a name already in the set, so two keys sharing one would fail
        // here.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(KeyCodeFromName(name), code) << name;
    }
    EXPECT_EQ(KeyName(KeyCode::None), "");
    EXPECT_EQ(KeyName(static_cast<KeyCode>(kKeyCodeCount)), "");
}

// Similar names must stay apart: "1" is the top row and "[1]" the keypad, and "return" and "enter"
// are different keys. Near misses such as "leftshift" give no key.
TEST(KeyCodeNames, TheScenarioRunnersNamesIgnoreLetterCase) {
    struct Case {
        const char* name;
        std::optional<KeyCode> code;
    };
    const Case cases[] = {
        // name          code
        {"w", KeyCode::W},           {"W", KeyCode::W},
        {"space", KeyCode::Space},   {"Escape", KeyCode::Escape},
        {"left", KeyCode::LeftArrow}, {"UP", KeyCode::UpArrow},
        {"left shift", KeyCode::LeftShift}, {"1", KeyCode::Alpha1},
        {"[1]", KeyCode::Keypad1},   {"enter", KeyCode::KeypadEnter},
        {"return", KeyCode::Return}, {"f12", KeyCode::F12},
        {"mouse 0", KeyCode::Mouse0}, {"", std::nullopt},
        {"leftshift", std::nullopt}, {"spacebar", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << '"' << c.name << '"';
}

TEST_F(InputStateTest, TextTypedBetweenFramesReadsForOneFrame) {
    Input& in = In();
    in.AppendText("ab");
    // One character in two UTF-8 bytes; both must come through unchanged after the text appended
    // before.
    in.AppendText("\xc3\xa7");  // ç
    EXPECT_EQ(in.InputString(), "");
    RunFrames(1);
    EXPECT_EQ(in.InputString(), "ab\xc3\xa7");
    RunFrames(1);
    EXPECT_EQ(in.InputString(), "");
}

TEST_F(InputStateTest, TiltStartsFlatAndTakesTheLatestReadingNextFrame) {
    Input& in = In();
    EXPECT_EQ(in.Acceleration(), Vector3(0, 0, -1));
    // Two readings in one gap do not add up: the later one replaces the earlier.
    in.SetAcceleration({0.5f, -0.5f, -0.7f});
    in.SetAcceleration({0.2f, -0.9f, -0.1f});
    EXPECT_EQ(in.Acceleration(), Vector3(0, 0, -1));
    RunFrames(1);
    EXPECT_EQ(in.Acceleration(), Vector3(0.2f, -0.9f, -0.1f));
    // One bad component rejects the whole reading, so the previous tilt stays.
    in.SetAcceleration({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    RunFrames(1);
    EXPECT_EQ(in.Acceleration(), Vector3(0.2f, -0.9f, -0.1f));
    EXPECT_EQ(CountLogged("SetAcceleration", LogLevel::Warning), 1);
}

TEST_F(InputStateTest, OneInputPerRuntime) {
    Input& a = In();
    // Asking again must return the same object, or presses fed through one reference would not be
    // seen through another.
    EXPECT_EQ(&a, &Rt().Process<Input>());
    a.PressKey(KeyCode::Tab);
    RunFrames(1);
    EXPECT_TRUE(Rt().Process<Input>().GetKeyDown(KeyCode::Tab));
}

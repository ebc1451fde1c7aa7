/*
 * Checks that recorded input can be replayed frame for frame. SDL events built by hand go through
 * an SdlInputFeeder into a first runtime, while an observer passes what was fed to an
 * InputRecorder that writes a file. That file is then loaded as a ScenarioScript, and a
 * ScenarioRunner plays it in a second runtime. After each frame both runs turn the input state
 * into a short string, and the two lists must match. The recorder has to be finished before the
 * file is loaded.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/InputRecorder.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputFeeder.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/TempDir.h"

namespace {

// What the game reads in one frame, for comparing a session with its replay.
std::string Reading(engine::Runtime& runtime) {
    engine::Input& input = runtime.Process<engine::Input>();
    std::string out;
    // One letter a key: D went down in this frame, h is held, U went up, - is idle. Down is asked
    // before held, since a key just pressed may also count as held. Frame 9 of the session below
    // should begin "UhD": W released, shift held, button pressed.
    for (engine::KeyCode key : {engine::KeyCode::W, engine::KeyCode::LeftShift, engine::KeyCode::Mouse0}) {
        out += input.GetKeyDown(key) ? "D" : input.GetKey(key) ? "h" : input.GetKeyUp(key) ? "U" : "-";
    }
    const engine::Vector3 mouse = input.MousePosition();
    // Positions are cut to whole pixels, so a difference in the fraction alone does not usually
    // show.
    out += " m" + std::to_string(static_cast<int>(mouse.x)) + "," + std::to_string(static_cast<int>(mouse.y));
    out += " t" + std::to_string(input.TouchCount());
    if (input.TouchCount() > 0) {
        engine::Touch t = input.GetTouch(0);
        out += "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y));
    }
    out += " s" + input.InputString();
    out += " w" + std::to_string(static_cast<int>(input.MouseScrollDelta().y));
    return out;
}

SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events keep their coordinates in different members of SDL's union, so the
    // type decides which to fill.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    // The ids stay the same in each event, so down, motion and up belong to one finger. x and y
    // are fractions of the window, not pixels.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Text too long for the event's fixed buffer is cut, but still ends in a null.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event Wheel(float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise amount is set; the whole-number y stays 0.
    e.wheel.preciseY = y;
    return e;
}

// A session in a 800x600 window: SDL events as the player made them, by frame, through the
// feeder the window uses; recorded, then replayed as a scenario in a fresh runtime.
TEST(InputRecorderTest, ARecordedSessionReplaysTheSameInputInTheSameFrames) {
    testing_support::TempDir dir{"dd-record"};
    const std::filesystem::path file = dir / "session.txt";
    // Frames not filled in below stay empty but are still run, so the gaps between actions are
    // part of what must be replayed.
    std::vector<std::vector<SDL_Event>> session(40);
    session[3] = {Key(SDL_KEYDOWN, SDL_SCANCODE_W), Mouse(SDL_MOUSEMOTION, 10, 10),
                  Mouse(SDL_MOUSEMOTION, 100, 50)};
    session[4] = {Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT)};
    session[9] = {Mouse(SDL_MOUSEBUTTONDOWN, 200, 100), Key(SDL_KEYUP, SDL_SCANCODE_W)};
    // The quotes and the backslash test how the recording writes text and reads it back.
    session[10] = {Mouse(SDL_MOUSEBUTTONUP, 210, 100), Typed("hi \"you\"\\")};
    session[15] = {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Key(SDL_KEYUP, SDL_SCANCODE_LSHIFT), Wheel(-2.0f)};
    session[16] = {Finger(SDL_FINGERMOTION, 0.6f, 0.5f), Finger(SDL_FINGERMOTION, 0.7f, 0.25f)};
    session[20] = {Finger(SDL_FINGERUP, 0.7f, 0.25f), Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE)};
    session[21] = {Key(SDL_KEYUP, SDL_SCANCODE_BACKSPACE)};

    std::vector<std::string> played;
    {
        engine::Runtime runtime(testing_support::TestRuntimeOptions());
        engine::SdlInputFeeder feeder(runtime, 800, 600);
        app::InputRecorder recorder(runtime, file, {"a test session"});
        std::string error;
        ASSERT_TRUE(recorder.Open(error)) << error;
        feeder.SetObserver([&](const engine::SdlInputFeeder::Fed& fed) { recorder.Observe(fed); });
        for (const auto& frame : session) {
            // The order counts: the frame's events first, then Flush() before Frame() moves the
            // runtime on, and the reading last, while this frame's presses and releases can still
            // be seen.
            for (const SDL_Event& e : frame) feeder.Handle(e);
            recorder.Flush();
            runtime.Frame(1.0f / 60.0f);
            played.push_back(Reading(runtime));
        }
        ASSERT_TRUE(recorder.Finish());
    }

    app::ScenarioScript script;
    std::string error;
    ASSERT_TRUE(app::ScenarioScript::Load(file, script, error)) << error;
    std::vector<std::string> replayed;
    engine::Runtime runtime(testing_support::TestRuntimeOptions());
    app::ScenarioRunner runner(runtime, std::move(script));
    // BeforeFrame() goes ahead of each frame, as the events did above, and ends the loop when it
    // returns false.
    while (runner.BeforeFrame()) {
        runtime.Frame(1.0f / 60.0f);
        replayed.push_back(Reading(runtime));
    }
    // The replay runs one frame past the recording's end, so its last action is seen.
    ASSERT_GE(replayed.size(), played.size());
    // Frames beyond the recorded ones have nothing to be compared with.
    replayed.resize(played.size());
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(runner.Failures(), 0);
    // Moves within a frame are kept as the last one only.
    const std::string text = e2e::ReadFile(file);
    // SDL counts y from the top and the recording from the bottom: 600 - 10 = 590 for the dropped
    // move, 600 - 50 = 550 for the one kept.
    EXPECT_EQ(text.find("mouse 10 590"), std::string::npos) << text;
    EXPECT_NE(text.find("mouse 100 550"), std::string::npos) << text;
    EXPECT_NE(text.find("# a test session"), std::string::npos) << text;
    // Two runs in which no input arrived would also match, so the finger's frame must differ from
    // the one before it.
    EXPECT_NE(played[15], played[14]);
    // The last of frame 16's two moves: 0.7 * 800 = 560 and (1 - 0.25) * 600 = 450. SDL's finger 7
    // is recorded as touch 0.
    EXPECT_NE(text.find("touch 0 560 450 move"), std::string::npos) << text;
    // In the file the inner quotes stand as typed and the backslash is doubled.
    EXPECT_NE(text.find("text \"hi \"you\"\\\\\""), std::string::npos) << text;
}

}  // namespace

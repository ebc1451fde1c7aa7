/*
 * Checks how SDL events reach the engine's Input through SdlInputFeeder. The event tests push
 * hand-built events onto SDL's queue, PumpAndFrame drains them into the feeder and runs one frame,
 * and the test then reads Input. The feeder lives as long as its test, so window size, held keys
 * and finger ids carry over from one pump to the next. Key downs, key ups and touch phases are
 * seen per frame, so steps whose edges must be told apart need a pump between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputFeeder.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

// Synthetic events through SDL's real queue; SDL_INIT_EVENTS needs no display.
class SdlInputFeederTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    // The feeder was built on the runtime, so it goes before the fixture tears that down. SDL
    // quits last, after both are finished with it.
    void TearDown() override {
        feeder_.reset();
        RuntimeFixture::TearDown();
        SDL_Quit();
    }

    Input& In() { return Rt().Process<Input>(); }
    // Built on first use. The 800x600 given here is the base of the pixel values expected below,
    // until a resize event replaces it.
    SdlInputFeeder& Feeder() {
        if (!feeder_) feeder_ = std::make_unique<SdlInputFeeder>(Rt(), 800, 600);
        return *feeder_;
    }
    // Everything pushed so far goes through the feeder, then one frame runs.
    int PumpAndFrame() {
        // Counts the events the feeder accepted, which lets a test tell a handled event from a
        // skipped one.
        int handled = 0;
        SDL_Event e;
        while (SDL_PollEvent(&e)) handled += Feeder().Handle(e) ? 1 : 0;
        // Everything drained above lands in this one frame, so events pushed together are seen
        // together.
        RunFrames(1);
        return handled;
    }

    // SDL copies the event into its queue, so passing a local is fine. A return of 1 means queued,
    // 0 filtered out and a negative value an error. A failed ASSERT leaves only this helper, not
    // the calling test.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Scancode (position) and keysym (printed symbol) are separate arguments so that a test can
    // make them disagree.
    static void Key(Uint32 type, SDL_Scancode code, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    static void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        Push(e);
    }
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left. The touch
    // argument names the device, not the finger.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }

    std::unique_ptr<SdlInputFeeder> feeder_;
};

TEST_F(SdlInputFeederTest, KeysArriveByPositionAndRepeatsAreNoNewPresses) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
    EXPECT_EQ(PumpAndFrame(), 1);
    EXPECT_TRUE(In().GetKeyDown(KeyCode::W));
    // A repeat keeps the key held but must not raise GetKeyDown again.
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w, true);
    PumpAndFrame();
    EXPECT_TRUE(In().GetKey(KeyCode::W));
    EXPECT_FALSE(In().GetKeyDown(KeyCode::W));
    Key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_w);
    PumpAndFrame();
    EXPECT_TRUE(In().GetKeyUp(KeyCode::W));
    // A French keyboard's Z sits where W is: the game sees W.
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z);
    PumpAndFrame();
    EXPECT_TRUE(In().GetKey(KeyCode::W));
    EXPECT_FALSE(In().GetKey(KeyCode::Z));
}

// The cases sit at the ends of SDL's ranges, where a mapping by offset slips: SDL numbers 0 after
// 9 in the top row and on the keypad, and F13 does not follow F12. A key without a counterpart
// gives None.
TEST_F(SdlInputFeederTest, ScancodesMapToTheirKeys) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
    };
    const Case cases[] = {
        // scancode                 key
        {SDL_SCANCODE_A, KeyCode::A},          {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},     {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},     {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_KP_9, KeyCode::Keypad9}, {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},      {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_SPACE, KeyCode::Space},  {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl}, {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape}, {SDL_SCANCODE_F13, KeyCode::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInputFeeder::KeyFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

// SDL's y grows downward from the top, so the button at y 60 in a 600 high window reads as 600 -
// 60 = 540. The button event carries its own position, which replaces the earlier motion's.
TEST_F(SdlInputFeederTest, ThePointerIsFlippedToABottomLeftOrigin) {
    Motion(100, 50);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 110, 60);
    PumpAndFrame();
    EXPECT_EQ(In().MousePosition(), Vector3(110, 540, 0));
    EXPECT_TRUE(In().GetMouseButtonDown(1));
    // Moving down reads as negative: the 10 pixels from y 50 to 60 come out as -1.
    EXPECT_NEAR(In().GetAxis("Mouse Y"), -1.0f, 1e-5f);

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    // For this event data1 is the new width and data2 the new height. The flip has to use the new
    // height at once, so y 0 becomes 768 rather than 600.
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1024;
    resize.window.data2 = 768;
    Push(resize);
    Motion(0, 0);
    PumpAndFrame();
    EXPECT_EQ(In().MousePosition(), Vector3(0, 768, 0));
}

TEST_F(SdlInputFeederTest, TheWheelReadsAwayFromThePlayerAsPositive) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount are set, so the result does not depend on which one is
    // read. FLIPPED means SDL's values are reversed, so 1 has to come out as -1.
    e.wheel.y = 1;
    e.wheel.preciseY = 1.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(e);
    PumpAndFrame();
    EXPECT_EQ(In().MouseScrollDelta(), Vector2(0, -1));
}

// SDL's finger ids can be any number, so each new finger takes the lowest free small id: 1234
// becomes 0 and 99 becomes 1. Fractions become pixels with y flipped: (0.25, 0.25) gives 0.25 *
// 800 = 200 and 0.75 * 600 = 450.
TEST_F(SdlInputFeederTest, FingersGetSmallReusedIdsAndPixelPositions) {
    Finger(SDL_FINGERDOWN, 1234, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 99, 0.5f, 1.0f);
    PumpAndFrame();
    ASSERT_EQ(In().TouchCount(), 2);
    EXPECT_EQ(In().GetTouch(0).fingerId, 0);
    EXPECT_EQ(In().GetTouch(0).position, Vector2(200, 450));
    EXPECT_EQ(In().GetTouch(1).fingerId, 1);
    EXPECT_EQ(In().GetTouch(1).position, Vector2(400, 0));

    Finger(SDL_FINGERUP, 1234, 0.25f, 0.25f);
    // The lift gets a frame of its own, so that the ended touch is gone and id 0 is free before
    // finger 7 lands.
    PumpAndFrame();
    Finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f);
    PumpAndFrame();
    ASSERT_EQ(In().TouchCount(), 2);
    // List index and finger id part ways here: the older finger moves up to index 0 but keeps id
    // 1.
    EXPECT_EQ(In().GetTouch(0).fingerId, 1);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(In().GetTouch(1).fingerId, 0);  // the freed id comes back
    EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Began);
}

// SDL can turn touches into mouse events and the reverse, marking them with these special device
// ids. Taking both would count one tap twice.
TEST_F(SdlInputFeederTest, WhatSdlMakesUpFromTheOtherDeviceIsSkipped) {
    Motion(10, 10, SDL_TOUCH_MOUSEID);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(PumpAndFrame(), 0);
    EXPECT_FALSE(In().GetMouseButton(0));
    EXPECT_EQ(In().TouchCount(), 0);
}

// No finger-up is pushed here, so the feeder itself has to end the touch. It stays listed for one
// frame as Canceled, and mouse button 0, which the touch was also holding, is released with it.
TEST_F(SdlInputFeederTest, GoingToTheBackgroundCancelsTheFingersStillDown) {
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    PumpAndFrame();
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    Push(e);
    PumpAndFrame();
    ASSERT_EQ(In().TouchCount(), 1);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(In().GetMouseButtonUp(0));
}

TEST_F(SdlInputFeederTest, TextArrivesWithBackspaceAndReturnMarks) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "ok");
    Push(e);
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    // Unlike GetKeyDown, text input counts repeats, so a held backspace erases again.
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN);
    PumpAndFrame();
    EXPECT_EQ(In().InputString(), "ok\b\b\n");
}

TEST_F(SdlInputFeederTest, AControllerAccelerometerReadsInGAlongGravity) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERSENSORUPDATE;
    e.csensor.sensor = SDL_SENSOR_ACCEL;
    // At rest SDL reports one g upward in m/s²; the engine wants g units pointing along gravity,
    // so 9.80665 becomes -1.
    e.csensor.data[1] = SDL_STANDARD_GRAVITY;  // held upright
    Push(e);
    // The copy still has gravity in data[1], and the 3 in data[0] would show up in x if gyro
    // readings were taken for acceleration.
    SDL_Event gyro = e;
    gyro.csensor.sensor = SDL_SENSOR_GYRO;
    gyro.csensor.data[0] = 3.0f;
    Push(gyro);
    PumpAndFrame();
    Vector3 g = In().Acceleration();
    EXPECT_NEAR(g.x, 0.0f, 1e-6f);
    EXPECT_NEAR(g.y, -1.0f, 1e-6f);
    EXPECT_NEAR(g.z, 0.0f, 1e-6f);
}

// The refused size leaves 800x600 in force, so y 0 still flips to 600.
TEST_F(SdlInputFeederTest, ANonsenseWindowSizeIsLoggedAndKept) {
    Feeder().SetWindowSize(0, -3);
    EXPECT_TRUE(Logged().ContainsFragment("window size 0x-3", LogLevel::Warning));
    Motion(0, 0);
    PumpAndFrame();
    EXPECT_EQ(In().MousePosition(), Vector3(0, 600, 0));
}

// Relative mouse mode needs a window: on a display (xvfb-run will do) SDL's X11 driver gives one that
// supports it; the display-less driver opens a window but has no relative mode, and the test skips.
TEST_F(SdlInputFeederTest, TheCursorLockTurnsOnRelativeModeAndMotionStillMovesThePointer) {
    // SDL picks its driver when video starts, so the variable must be set before that call.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("lock", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Motion(100, 100);
    PumpAndFrame();
    const Vector3 before = In().MousePosition();

    In().SetCursorLocked(true);
    const bool locked = Feeder().ApplyCursorLock();
    // GTEST_SKIP returns from the test, so the window is destroyed first.
    if (!locked) {
        SDL_DestroyWindow(window);
        GTEST_SKIP() << "this SDL video driver has no relative mouse mode";
    }
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 400;  // where SDL keeps the hidden cursor; only the motion counts
    e.motion.y = 300;
    e.motion.xrel = 12;
    e.motion.yrel = 5;
    Push(e);
    PumpAndFrame();
    // The pointer stood at (100, 500) after the flip, so it goes to (112, 495); using the absolute
    // position would give (400, 300).
    EXPECT_FLOAT_EQ(In().MousePosition().x, before.x + 12.0f);
    EXPECT_FLOAT_EQ(In().MousePosition().y, before.y - 5.0f);  // SDL's y grows downward

    In().SetCursorLocked(false);
    // The result tells whether the lock is now on, so a successful unlock returns false.
    EXPECT_FALSE(Feeder().ApplyCursorLock());
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
    SDL_DestroyWindow(window);
}

/*
 * Checks when presses and releases become visible, for keys, pointer buttons, named buttons and
 * virtual buttons. Feeding only queues a change; the next frame applies it, and the held, down and
 * up readings then stay fixed until the frame after. The main test runs one table of timings
 * against several kinds of control, which must all behave alike. The others cover shared button
 * names, Reset, bad input, error logging and the lifetime of an Input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/engine/input/InputFixture.h"

using namespace engine;

namespace {

// One kind of control, fed and read through its own calls.
struct Control {
    const char* name;
    std::function<void(Input&, bool pressed)> feed;
    std::function<bool(Input&)> held, down, up;
};

// Some entries feed one way and read another: "key by name" presses a key code and reads by
// string, and "button Jump" presses Space and reads the button mapped to it. "virtual Enter"
// involves no key at all.
std::vector<Control> Controls() {
    return {
        {"key W", [](Input& in, bool p) { p ? in.PressKey(KeyCode::W) : in.ReleaseKey(KeyCode::W); },
         [](Input& in) { return in.GetKey(KeyCode::W); }, [](Input& in) { return in.GetKeyDown(KeyCode::W); },
         [](Input& in) { return in.GetKeyUp(KeyCode::W); }},
        {"key by name",
         [](Input& in, bool p) { p ? in.PressKey(KeyCode::Space) : in.ReleaseKey(KeyCode::Space); },
         [](Input& in) { return in.GetKey("space"); }, [](Input& in) { return in.GetKeyDown("space"); },
         [](Input& in) { return in.GetKeyUp("space"); }},
        {"mouse 1", [](Input& in, bool p) { p ? in.PressMouseButton(1) : in.ReleaseMouseButton(1); },
         [](Input& in) { return in.GetMouseButton(1); }, [](Input& in) { return in.GetMouseButtonDown(1); },
         [](Input& in) { return in.GetMouseButtonUp(1); }},
        {"button Jump",
         [](Input& in, bool p) { p ? in.PressKey(KeyCode::Space) : in.ReleaseKey(KeyCode::Space); },
         [](Input& in) { return in.GetButton("Jump"); }, [](Input& in) { return in.GetButtonDown("Jump"); },
         [](Input& in) { return in.GetButtonUp("Jump"); }},
        {"virtual Enter", [](Input& in, bool p) { in.SetVirtualButton("Enter", p); },
         [](Input& in) { return in.GetButton("Enter"); }, [](Input& in) { return in.GetButtonDown("Enter"); },
         [](Input& in) { return in.GetButtonUp("Enter"); }},
    };
}

// fed and reads are matched by index, so both need one entry per frame. An empty string feeds
// nothing, or expects nothing to be read.
struct TimingCase {
    const char* name;
    // Per frame: what is fed before it ('p' press, 'r' release), then what it reads:
    // 'h' held, 'd' went down, 'u' went up.
    std::vector<std::string> fed;
    std::vector<std::string> reads;
};

// Letters are added in the fixed order h, d, u, and the expected strings in the table must keep to
// it.
std::string Reads(const Control& c, Input& in) {
    std::string s;
    if (c.held(in)) s += 'h';
    if (c.down(in)) s += 'd';
    if (c.up(in)) s += 'u';
    return s;
}

}  // namespace

class ButtonTimingTest : public testing_support::InputFixture {};

// A control changes at most once per frame, and changes left over wait their turn. Feeding "prpr"
// in one gap gives down, up, down, up over four frames. With "pr" and then "p", the second frame
// applies the waiting release, so the new press is seen in the third.
TEST_F(ButtonTimingTest, DownAndUpLastOneFrameAndATapBetweenFramesIsNeverLost) {
    const std::vector<TimingCase> cases = {
        // name                              fed per frame                 reads per frame
        {"press and hold", {"p", "", ""}, {"hd", "h", "h"}},
        {"press, release a frame later", {"p", "r", ""}, {"hd", "u", ""}},
        {"tap between two frames", {"pr", "", ""}, {"hd", "u", ""}},
        {"two taps between two frames", {"prpr", "", "", "", ""}, {"hd", "u", "hd", "u", ""}},
        {"tap, then press behind the wait", {"pr", "p", ""}, {"hd", "u", "hd"}},
        {"release and press while held", {"p", "", "rp", "", ""}, {"hd", "h", "u", "hd", "h"}},
        {"press twice is one press", {"pp", "", "r"}, {"hd", "h", "u"}},
        {"release of a key not held", {"r", ""}, {"", ""}},
    };
    for (const Control& control : Controls()) {
        for (const TimingCase& c : cases) {
            // Each pairing of control and case gets its own runtime, since a held key or a waiting
            // change would shift the readings of the next one.
            runtime_.reset();
            runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
            Input& in = In();
            for (size_t frame = 0; frame < c.fed.size(); ++frame) {
                // Everything listed for a frame is fed in order before that frame runs.
                for (char op : c.fed[frame]) control.feed(in, op == 'p');
                RunFrames(1);
                EXPECT_EQ(Reads(control, in), c.reads[frame])
                    << control.name << ", " << c.name << ", frame " << frame;
            }
        }
    }
}

TEST_F(ButtonTimingTest, NothingFedChangesBeforeTheNextFrame) {
    RunFrames(1);
    In().PressKey(KeyCode::A);
    In().SetVirtualButton("Exit", true);
    // Already fed, but reading must give the old state until a frame has run, so that all code in
    // one frame sees the same input.
    EXPECT_FALSE(In().GetKey(KeyCode::A));
    EXPECT_FALSE(In().GetButton("Exit"));
    RunFrames(1);
    EXPECT_TRUE(In().GetKeyDown(KeyCode::A));
    EXPECT_TRUE(In().GetButtonDown("Exit"));
}

namespace {
// Counts edges from inside Update, the place where game code reads them, instead of between frames
// as the other tests do.
class DownCounter : public Behaviour {
public:
    int downs = 0, ups = 0;
    void Update() override {
        // Goes through the object's own runtime, which gives the same Input that the test feeds.
        Input& in = GetObject().GetRuntime().Process<Input>();
        downs += in.GetKeyDown(KeyCode::Return) ? 1 : 0;
        ups += in.GetKeyUp(KeyCode::Return) ? 1 : 0;
    }
};
}  // namespace

TEST_F(ButtonTimingTest, UpdateSeesEachEdgeExactlyOnce) {
    auto* counter = ActiveScene().CreateObject("Reader")->AddComponent<DownCounter>();
    RunFrames(1);
    In().PressKey(KeyCode::Return);
    In().ReleaseKey(KeyCode::Return);
    // The tap shows as down in the first frame and up in the second. The three further frames
    // would expose an edge that is reported again.
    RunFrames(5);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
}

TEST_F(ButtonTimingTest, AButtonWithSeveralKeysGoesDownOnTheFirstAndUpOnTheLast) {
    Input& in = In();
    in.PressKey(KeyCode::LeftControl);
    RunFrames(1);
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    // Fire1 is already held by LeftControl, so adding the mouse button keeps it held without a
    // second down edge.
    in.PressMouseButton(0);
    RunFrames(1);
    EXPECT_TRUE(in.GetButton("Fire1"));
    EXPECT_FALSE(in.GetButtonDown("Fire1"));
    // One of the two sources is still down, so the button stays held and no up edge is given yet.
    in.ReleaseKey(KeyCode::LeftControl);
    RunFrames(1);
    EXPECT_TRUE(in.GetButton("Fire1"));
    EXPECT_FALSE(in.GetButtonUp("Fire1"));
    in.ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_FALSE(in.GetButton("Fire1"));
    EXPECT_TRUE(in.GetButtonUp("Fire1"));
}

// Submit is listed twice because two keys trigger it. Pointer buttons are fed through PressKey
// here, as key codes of their own.
TEST_F(ButtonTimingTest, DefaultButtonsReadTheirKeys) {
    struct Case {
        const char* button;
        KeyCode key;
    };
    const Case cases[] = {
        // button    key
        {"Jump", KeyCode::Space},          {"Fire1", KeyCode::Mouse0},     {"Fire2", KeyCode::LeftAlt},
        {"Fire3", KeyCode::Mouse2},        {"Submit", KeyCode::Return},    {"Submit", KeyCode::KeypadEnter},
        {"Cancel", KeyCode::Escape},
    };
    Input& in = In();
    for (const Case& c : cases) {
        in.PressKey(c.key);
        RunFrames(1);
        EXPECT_TRUE(in.GetButtonDown(c.button)) << c.button << " " << KeyName(c.key);
        // A button read as an axis does not ease: it is at full value after a single frame.
        EXPECT_FLOAT_EQ(in.GetAxis(c.button), 1.0f) << c.button;
        // Released before the next row, or a button with several keys would still be held and give
        // no new down edge.
        in.ReleaseKey(c.key);
        RunFrames(1);
        EXPECT_TRUE(in.GetButtonUp(c.button)) << c.button;
    }
    EXPECT_FALSE(in.GetButton("Cancel"));
}

TEST_F(ButtonTimingTest, AVirtualButtonSharesItsNameWithADeviceButton) {
    Input& in = In();
    in.SetVirtualButton("Jump", true);
    RunFrames(1);
    EXPECT_TRUE(in.GetButtonDown("Jump"));
    in.PressKey(KeyCode::Space);
    // The key takes over in the same gap in which the virtual button lets go. The name is held
    // throughout, so neither edge may appear.
    in.SetVirtualButton("Jump", false);
    RunFrames(1);
    EXPECT_TRUE(in.GetButton("Jump"));
    EXPECT_FALSE(in.GetButtonDown("Jump"));
    EXPECT_FALSE(in.GetButtonUp("Jump"));
}

TEST_F(ButtonTimingTest, AnyKeyCoversKeysAndPointerButtons) {
    Input& in = In();
    RunFrames(1);
    EXPECT_FALSE(in.AnyKey());
    in.PressMouseButton(2);
    RunFrames(1);
    EXPECT_TRUE(in.AnyKey());
    EXPECT_TRUE(in.AnyKeyDown());
    RunFrames(1);
    EXPECT_TRUE(in.AnyKey());
    // The button is still held, but the down reading lasts just the one frame.
    EXPECT_FALSE(in.AnyKeyDown());
}

TEST_F(ButtonTimingTest, ResetReleasesEverythingWithoutUpEdges) {
    Input& in = In();
    in.PressKey(KeyCode::D);
    RunFrames(10);
    // Makes sure the axis has really moved; otherwise the zero checked after Reset would prove
    // nothing.
    ASSERT_GT(in.GetAxis("Horizontal"), 0.0f);
    in.PressKey(KeyCode::Space);  // fed but not yet seen: dropped too
    in.Reset();
    // Reset acts at once, with no frame needed, unlike a fed release.
    EXPECT_FALSE(in.GetKey(KeyCode::D));
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
    // This frame would bring out a late up edge for D or the queued press of Space if Reset had
    // left either behind.
    RunFrames(1);
    EXPECT_FALSE(in.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(in.GetKey(KeyCode::Space));
    EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
}

TEST_F(ButtonTimingTest, BadFeedsLogAWarningAndChangeNothing) {
    Input& in = In();
    in.PressKey(KeyCode::None);
    // A value outside the named keys, so the range has to be checked before it is used.
    in.PressKey(static_cast<KeyCode>(250));
    in.PressMouseButton(7);
    in.ReleaseMouseButton(-1);
    in.SetVirtualButton("", true);
    RunFrames(1);
    // None of the rejected feeds may count as a key being down.
    EXPECT_FALSE(in.AnyKey());
    EXPECT_EQ(CountLogged("PressKey", LogLevel::Warning), 2);
    EXPECT_EQ(CountLogged("PressMouseButton", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("ReleaseMouseButton", LogLevel::Warning), 1);
    EXPECT_EQ(CountLogged("SetVirtualButton", LogLevel::Warning), 1);
}

TEST_F(ButtonTimingTest, UnknownNamesLogAnErrorOncePerName) {
    Input& in = In();
    in.SetVirtualButton("Enter", false);  // declared by the touch layer: reading it is no error
    // Four bad reads in each of three frames make twelve, but each name or index may log only
    // once.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(in.GetButton("Boost"));
        EXPECT_FALSE(in.GetButtonDown("Horn"));
        EXPECT_FALSE(in.GetKey("hyper"));
        EXPECT_FALSE(in.GetMouseButton(9));
        EXPECT_FALSE(in.GetButton("Enter"));
        RunFrames(1);
    }
    EXPECT_EQ(Logged().Count("Input Button Boost is not setup."), 1);
    EXPECT_EQ(Logged().Count("Input Button Horn is not setup."), 1);
    EXPECT_EQ(Logged().Count("Input Key named: hyper is unknown"), 1);
    EXPECT_EQ(Logged().Count("Invalid mouse button index 9"), 1);
    EXPECT_EQ(CountLogged("Enter", LogLevel::Error), 0);
    // Counts all errors, so the total of four also rules out any beyond the ones checked above.
    EXPECT_EQ(CountLogged("", LogLevel::Error), 4);
}

TEST_F(ButtonTimingTest, AnInputFreedBeforeItsRuntimeIsNoLongerCalled) {
    {
        // Built directly instead of through Process, so that it is destroyed at the end of this
        // block while the runtime lives on.
        Input own(Rt());
        own.PressKey(KeyCode::A);
        RunFrames(1);
        EXPECT_TRUE(own.GetKeyDown(KeyCode::A));
    }
    RunFrames(2);  // the runtime still holds the attachment; it must not reach the freed Input
}

/*
 * Checks scenario scripts at three levels: as text to parse, as actions played on a runtime inside
 * this process, and as files the real program plays in a child process. Parsing yields a list of
 * actions, and a runner performs them between frames, counting and logging failed expectations
 * while the script goes on. The in-process tests call BeforeFrame ahead of each frame they step
 * for a script, because that call performs the due actions and tells whether another frame is
 * wanted. The child-process tests judge by the exit code, the log, standard error and the files
 * left in a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "engine/platform/PlatformServices.h"
#include "content/Content.h"
#include "engine/codec/ImageCodec.h"
#include "engine/input/Input.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "packages/vehicle/CarController.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/runtime/RuntimeFixture.h"
#include "tests/support/TempDir.h"

namespace {

using app::ScenarioRunner;
using app::ScenarioScript;
using Kind = ScenarioScript::Kind;

// Uses a non-fatal check because GoogleTest's fatal ones need a function that returns void. After
// a failed parse the caller therefore goes on with an empty script, so tests that index the
// actions check their number first.
ScenarioScript ParseOrFail(const std::string& text) {
    ScenarioScript script;
    std::string error;
    EXPECT_TRUE(ScenarioScript::Parse(text, script, error)) << error;
    return script;
}

// ---- Parsing ------------------------------------------------------------------------------------

TEST(ScenarioScriptTest, GoodLinesParseIntoTheirActions) {
    // A field that the command does not use is expected to be empty or 0, so each row also shows
    // that no word of the line lands in the wrong field. `touch 2 10 20 move`, for example, puts
    // the finger 2 in `number` and leaves name and text empty; its position and phase have fields
    // of their own.
    struct Case {
        std::string line;
        Kind kind;
        std::string name;
        std::string text;
        double number;
    };
    // line, kind, name, text, number
    const std::vector<Case> cases = {
        {"wait 1.5", Kind::Wait, "", "", 1.5},
        {"wait 0", Kind::Wait, "", "", 0},
        {"wait-frames 3", Kind::WaitFrames, "", "", 3},
        {"wait-real 0.25", Kind::WaitReal, "", "", 0.25},
        {"wait-logged 20 \"All Ads Are Loaded\"", Kind::WaitLogged, "", "All Ads Are Loaded", 20},
        {"press w", Kind::Press, "", "", 0},
        {"release space", Kind::Release, "", "", 0},
        {"tap escape", Kind::Tap, "", "", 0},
        {"button Jump down", Kind::Button, "Jump", "", 0},
        {"axis Horizontal -0.5", Kind::Axis, "Horizontal", "", -0.5},
        {"axis Horizontal clear", Kind::AxisClear, "Horizontal", "", 0},
        {"touch 2 10 20 move", Kind::Touch, "", "", 2},
        {"tilt 0 -1 0.5", Kind::Tilt, "", "", 0},
        {"click StartButton", Kind::Click, "StartButton", "", 0},
        {"click Quit button", Kind::Click, "Quit button", "", 0},
        {"tap-at 100 200.5", Kind::TapAt, "", "", 0},
        {"load MainMenu", Kind::Load, "MainMenu", "", 0},
        {"log  checking the  store ", Kind::Log, "", "checking the  store", 0},
        {"expect scene LevelSelection", Kind::ExpectScene, "LevelSelection", "", 0},
        {"expect key coins present", Kind::ExpectKey, "coins", "", 0},
        {"expect int coins >= 100", Kind::ExpectInt, "coins", "", 100},
        {"expect float volume < 0.5", Kind::ExpectFloat, "volume", "", 0.5},
        {"expect string vehicle big van", Kind::ExpectString, "vehicle", "big van", 0},
        {"expect string vehicle \"\"", Kind::ExpectString, "vehicle", "", 0},
        {"expect object \"Welcome Panel\" inactive", Kind::ExpectObject, "Welcome Panel", "", 0},
        {"expect text SceneLabel Main Menu", Kind::ExpectText, "SceneLabel", "Main Menu", 0},
        {"expect text Coins \" 12 \"", Kind::ExpectText, "Coins", " 12 ", 0},
        {"expect logged Depot Drive started", Kind::ExpectLogged, "", "Depot Drive started", 0},
        {"expect speed PlayerCar > 20", Kind::ExpectSpeed, "PlayerCar", "", 20},
        {"quit", Kind::Quit, "", "", 0},
        {"set int coins 5000", Kind::Set, "coins", "", 5000},
        {"set int coins -3", Kind::Set, "coins", "", -3},
        {"set float volume 0.25", Kind::Set, "volume", "", 0.25},
        {"set string vehicle big van", Kind::Set, "vehicle", "big van", 0},
        {"set string vehicle \"\"", Kind::Set, "vehicle", "", 0},
        {"unset coins", Kind::Unset, "coins", "", 0},
        {"clock +24", Kind::Clock, "", "", 24},
        {"clock -1.5", Kind::Clock, "", "", -1.5},
        {"type NameField Jos\xC3\xA9 R", Kind::Type, "NameField", "Jos\xC3\xA9 R", 0},
        {"type NameField \"\"", Kind::Type, "NameField", "", 0},
        {"select Language 2", Kind::Select, "Language", "", 2},
        {"drag Volume 0.75", Kind::Drag, "Volume", "", 0.75},
        {"mouse 10 20", Kind::Mouse, "", "", 0},
        {"scroll 0 -1", Kind::Scroll, "", "", 0},
        {"text \"ab c\\n\\b\\\\\"", Kind::TypeText, "", "ab c\n\b\\", 0},
        {"capture shots/menu.PNG", Kind::Capture, "", "shots/menu.PNG", 0},
        {"expect logged-count Paid once == 1", Kind::ExpectLoggedCount, "", "Paid once", 1},
        {"expect logged-count \"x  >= 2 \" >= 0", Kind::ExpectLoggedCount, "", "x  >= 2 ", 0},
        {"expect not-logged [error]", Kind::ExpectNotLogged, "", "[error]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScenarioScript script = ParseOrFail(c.line);
        // Fatal, because the next line takes the first element. One line must give exactly one
        // action, also when its text holds spaces or quotes.
        ASSERT_EQ(script.Actions().size(), 1u);
        const ScenarioScript::Action& a = script.Actions()[0];
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.line, 1);
        EXPECT_EQ(a.name, c.name);
        EXPECT_EQ(a.text, c.text);
        EXPECT_DOUBLE_EQ(a.number, c.number);
    }

    // The fields the table leaves out.
    ScenarioScript script = ParseOrFail(
        "press left shift\nbutton Fire up\ntouch 0 1 2 end\ntilt 0.5 -1 2\nexpect key k absent\n"
        "expect object Car absent\nexpect int k != -3\nset float f 1\nset string s x\n"
        "expect logged-count done < 3\nmouse 1.5 2\n");
    // Actions keep the order of the script, so the indexes below count its lines from 0: press is
    // a[0], button a[1], touch a[2], tilt a[3], `expect key` a[4], `expect object` a[5], `expect
    // int` a[6], the two set lines a[7] and a[8], `expect logged-count` a[9] and mouse a[10].
    const auto& a = script.Actions();
    ASSERT_EQ(a.size(), 11u);
    EXPECT_EQ(a[7].type, ScenarioScript::ValueType::Float);
    EXPECT_EQ(a[8].type, ScenarioScript::ValueType::String);
    EXPECT_EQ(a[9].compare, ScenarioScript::Compare::Less);
    EXPECT_FLOAT_EQ(a[10].x, 1.5f);
    EXPECT_EQ(a[0].key, engine::KeyCode::LeftShift);
    // `flag` serves more than one command: it is false here for `up`, and false in a[4] for
    // `absent`.
    EXPECT_FALSE(a[1].flag);
    EXPECT_EQ(a[2].phase, ScenarioScript::TouchPhase::End);
    EXPECT_FLOAT_EQ(a[2].y, 2.0f);
    EXPECT_FLOAT_EQ(a[3].x, 0.5f);
    EXPECT_FLOAT_EQ(a[3].z, 2.0f);
    EXPECT_FALSE(a[4].flag);
    EXPECT_EQ(a[5].state, ScenarioScript::ObjectState::Absent);
    EXPECT_EQ(a[6].compare, ScenarioScript::Compare::NotEqual);
}

TEST(ScenarioScriptTest, CommentsBlankLinesAndLineEndingsKeepLineNumbers) {
    ScenarioScript script = ParseOrFail("# a comment\n\n  wait 1\r\n\t# indented comment\nlog coins # 5\r\n");
    ASSERT_EQ(script.Actions().size(), 2u);
    EXPECT_EQ(script.Actions()[0].line, 3);
    EXPECT_EQ(script.Actions()[0].source, "wait 1");
    EXPECT_EQ(script.Actions()[1].line, 5);
    // Only whole lines are comments.
    EXPECT_EQ(script.Actions()[1].text, "coins # 5");
}

TEST(ScenarioScriptTest, BadLinesAreNamedByNumberAndLeaveTheScriptAsItWas) {
    // `error` is a fragment that must occur somewhere in the message. Rows that begin with `line
    // N:` also pin the line number; the shorter ones check only the part that differs from their
    // neighbours.
    struct Case {
        std::string text;
        std::string error;
    };
    // script text, expected error
    const std::vector<Case> cases = {
        {"jump", "line 1: unknown command 'jump'"},
        {"\n\nwait soon", "line 3: wait needs a number of seconds >= 0, got 'soon'"},
        {"wait -1", "got '-1'"},
        {"wait 2s", "got '2s'"},
        {"wait nan", "got 'nan'"},
        {"wait", "wait needs a number of seconds >= 0, got nothing"},
        {"wait 1 2", "line 1: unexpected '2' at the end"},
        {"wait-frames 1.5", "wait-frames needs a whole number of frames >= 0, got '1.5'"},
        {"wait-real inf", "wait-real needs a number of seconds >= 0, got 'inf'"},
        {"wait-logged 0 ready", "wait-logged needs a number of seconds > 0, got '0'"},
        {"wait-logged 5", "wait-logged needs a text after its seconds"},
        {"press", "press needs a key name"},
        {"tap hyperspace", "unknown key 'hyperspace'"},
        {"button Jump sideways", "button needs NAME down|up, got 'sideways'"},
        {"axis Horizontal", "axis needs NAME VALUE or NAME clear"},
        {"axis Horizontal full", "axis needs a number or 'clear', got 'full'"},
        {"touch -1 0 0 begin", "touch needs a finger id >= 0, got '-1'"},
        {"touch 0 0 begin", "touch needs a number for Y, got 'begin'"},
        {"touch 0 1 2 lift", "touch needs begin|move|end after X Y, got 'lift'"},
        {"tilt 0 1", "tilt needs a number for Z, got nothing"},
        {"tap-at 5", "tap-at needs a number for Y, got nothing"},
        {"click", "click needs the name of an object"},
        {"load", "load needs a scene name"},
        {"log", "log needs a text"},
        {"quit now", "unexpected 'now' at the end"},
        {"expect", "expect needs scene, key, int, float, string, object, text, logged, logged-count, not-logged "
                   "or speed, got nothing"},
        {"set coins 5", "set needs int, float or string, got 'coins'"},
        {"set int", "set int needs KEY VALUE"},
        {"set int coins", "set int needs a whole number, got nothing"},
        {"set int coins 1.5", "set int needs a whole number, got '1.5'"},
        {"set int coins 99999999999", "got '99999999999'"},
        {"set int coins 5 6", "unexpected '6' at the end"},
        {"set float volume loud", "set float needs a number, got 'loud'"},
        {"set float volume 1e39", "got '1e39'"},
        {"set string", "set string needs KEY VALUE"},
        {"unset", "unset needs a store key"},
        {"unset a b", "unexpected 'b' at the end"},
        {"clock 24", "clock needs +HOURS or -HOURS (at most 878400), got '24'"},
        {"clock +", "got '+'"},
        {"clock +-3", "got '+-3'"},
        {"clock +1e9", "got '+1e9'"},
        {"clock +tomorrow", "got '+tomorrow'"},
        {"clock", "got nothing"},
        {"type", "type needs OBJECT TEXT"},
        {"select Language", "select needs OBJECT and an option number >= 0, got nothing"},
        {"select Language -1", "got '-1'"},
        {"select Language first", "got 'first'"},
        {"drag", "drag needs OBJECT VALUE"},
        {"drag Volume loud", "drag needs a number for VALUE, got 'loud'"},
        {"mouse 5", "mouse needs a number for Y, got nothing"},
        {"scroll up", "scroll needs a number for X, got 'up'"},
        {"text", "text needs the characters to type"},
        {"text a\\tb", "text knows only the escapes"},
        {"capture", "capture needs a file name ending in .png"},
        {"capture shot.jpg", "the file name must end in .png, got 'shot.jpg'"},
        {"expect logged-count done", "expect logged-count needs TEXT OP N"},
        {"expect logged-count done 3", "needs TEXT OP N"},
        {"expect logged-count == 3", "needs TEXT OP N"},
        {"expect logged-count done => 3", "needs TEXT OP N"},
        {"expect logged-count done == -1", "needs TEXT OP N"},
        {"expect logged-count done == many", "needs TEXT OP N"},
        {"expect not-logged", "expect not-logged needs a text"},
        {"expect colour red", "got 'colour'"},
        {"expect scene", "expect scene needs a scene name"},
        {"expect key coins", "expect key needs KEY present|absent, got nothing"},
        {"expect int coins", "needs an operator (== != < <= > >=), got nothing"},
        {"expect int coins => 3", "needs an operator (== != < <= > >=), got '=>'"},
        {"expect int coins == 3.5", "expect int needs a whole number, got '3.5'"},
        {"expect float volume == loud", "expect float needs a number, got 'loud'"},
        {"expect string", "expect string needs KEY VALUE"},
        {"expect object Car", "expect object needs NAME active|inactive|absent, got nothing"},
        {"expect object \"Car active", "a quote is not closed"},
        {"expect text", "expect text needs OBJECT VALUE"},
        {"expect logged", "expect logged needs a text"},
        {"expect speed Car fast", "got 'fast'"},
        {"expect speed Car > quick", "expect speed needs a number for KMH, got 'quick'"},
        {"# nothing but comments\n", "the script has no actions"},
        {"", "the script has no actions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The script starts with one action of its own, so the checks at the end of the pass can
        // tell a parse that left it alone from one that cleared it or added to it before failing.
        ScenarioScript script = ParseOrFail("log kept");
        std::string error;
        EXPECT_FALSE(ScenarioScript::Parse(c.text, script, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        ASSERT_EQ(script.Actions().size(), 1u);
        EXPECT_EQ(script.Actions()[0].text, "kept");
    }

    // Every bad line is reported at once, so one fix-up round is enough.
    ScenarioScript script;
    std::string error;
    // The good line between the two bad ones is not mentioned. Messages come in line order, joined
    // by a semicolon, and each carries its own line number.
    EXPECT_FALSE(ScenarioScript::Parse("wait x\nlog fine\nfly\n", script, error));
    EXPECT_EQ(error, "line 1: wait needs a number of seconds >= 0, got 'x'; line 3: unknown command 'fly'");
}

TEST(ScenarioScriptTest, LoadReadsAFileAndNamesOneItCannotRead) {
    testing_support::TempDir dir{"dd-scenario"};
    ScenarioScript script;
    std::string error;
    EXPECT_FALSE(ScenarioScript::Load(dir / "missing.txt", script, error));
    EXPECT_EQ(error, "cannot read " + (dir / "missing.txt").string() + ": No such file or directory");
    // A folder exists and so gets past the missing-file message, but it has no text to read; it is
    // refused by its file type.
    EXPECT_FALSE(ScenarioScript::Load(dir.Path(), script, error));
    EXPECT_EQ(error, "cannot read " + dir.Path().string() + ": not a regular file");
    // This device never reaches an end of file, so a loader that read first and checked afterwards
    // would not return.
    EXPECT_FALSE(ScenarioScript::Load("/dev/zero", script, error));
    EXPECT_EQ(error, "cannot read /dev/zero: not a regular file");
    // At the limit a file is read; one byte more and it is refused unread.
    const std::filesystem::path big = dir / "big.txt";
    {
        // The block closes the stream at its end, which puts all the bytes on disk before Load
        // looks at the size.
        std::ofstream out(big);
        out << "log fits\n";
        // `log fits` and its line break are 9 bytes, so the padding brings the file to exactly
        // kMaxFileBytes. Line breaks are used because blank lines are valid and add no actions.
        out << std::string(ScenarioScript::kMaxFileBytes - 9, '\n');
    }
    EXPECT_TRUE(ScenarioScript::Load(big, script, error)) << error;
    // The temporary stream is closed at the end of this statement, so the extra byte is in the
    // file when the next line loads it.
    std::ofstream(big, std::ios::app) << '\n';
    EXPECT_FALSE(ScenarioScript::Load(big, script, error));
    EXPECT_NE(error.find("more than a scenario may hold"), std::string::npos) << error;

    // The shipped samples are documentation; they must stay valid.
    const std::filesystem::path samples = std::filesystem::path(DD_E2E_SCENARIOS);
    // Counted because an empty folder would let the loop end without having checked anything. The
    // loop does not filter by extension: whatever lies directly in that folder has to load as a
    // scenario.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(samples)) {
        SCOPED_TRACE(entry.path().string());
        ++files;
        EXPECT_TRUE(ScenarioScript::Load(entry.path(), script, error)) << error;
        EXPECT_FALSE(script.Actions().empty());
    }
    EXPECT_GT(files, 0) << "no samples in " << samples;
}

// ---- Playing ------------------------------------------------------------------------------------

class ScenarioRunnerTest : public testing_support::RuntimeFixture {
  protected:
    // Registers the content on the fixture's runtime before a test body runs, so scripts can load
    // scenes such as MainMenu by name. A test that replaces the runtime gets one without this
    // content.
    ScenarioRunnerTest() { content::RegisterContent(Rt()); }

    // Plays to the end the way the program does; returns the frames run.
    int Play(ScenarioRunner& runner, int maxFrames = 3000) {
        // BeforeFrame comes first, so the actions due are performed before the frame that should
        // see them, and its false answer ends the loop without a further frame. The limit of 3000
        // frames is 50 seconds at 1/60 s each; it keeps a script that never ends from hanging the
        // suite, and reaching it fails the check below.
        int frames = 0;
        while (runner.BeforeFrame() && frames < maxFrames) {
            Rt().Frame(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_LT(frames, maxFrames) << "the script did not end";
        return frames;
    }

    // Frames run before the first line containing `text` was logged.
    int FramesUntilLogged(ScenarioRunner& runner, const std::string& text) {
        // The log is looked at between BeforeFrame and Frame, because the runner writes its lines
        // inside BeforeFrame. A line written by the first call therefore gives 0, and one that
        // follows a wait of five frames gives 5. The check after the loop covers a line written by
        // the call that ended the script; -1 means it never came.
        int frames = 0;
        while (runner.BeforeFrame()) {
            if (Logged().ContainsFragment(text, engine::LogLevel::Info)) return frames;
            Rt().Frame(1.0f / 60.0f);
            ++frames;
        }
        return Logged().ContainsFragment(text, engine::LogLevel::Info) ? frames : -1;
    }

    // Takes every error in the captured log, not just those of the runner. A test that compares
    // the whole list therefore also fails on an unexpected error from the engine or the content.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const engine::LogEntry& e : runtime_->CaptureLog().Entries())
            if (e.level == engine::LogLevel::Error) out.push_back(e.message);
        return out;
    }
};

TEST_F(ScenarioRunnerTest, ClicksThroughTheMainMenuAndChecksSceneAndStore) {
    ScenarioRunner runner(Rt(), ParseOrFail(R"(
        load mainmenu
        wait-frames 2
        expect scene MainMenu
        expect text StartButton PLAY
        expect object WelcomePanel active
        expect int MainMenu == 1
        click StartButton
        wait 3
        expect scene LevelSelection
        expect string KIROSceneToLoadName LevelSelection
    )"));
    Play(runner);
    EXPECT_EQ(runner.Failures(), 0) << testing::PrintToString(Errors());
    EXPECT_TRUE(runner.Finished());
    // A finished runner can be asked again and still answers false, so a caller may poll it
    // without a guard of its own.
    EXPECT_FALSE(runner.BeforeFrame());
    EXPECT_EQ(ActiveScene().Name(), "LevelSelection");
    EXPECT_TRUE(Logged().Contains("[scenario] line 2: load mainmenu"));
    EXPECT_TRUE(Logged().Contains("[scenario] line 8: click StartButton"));

    // A tap at the Store button's centre goes through the real hit test (with the company set up,
    // so the first-launch company editor does not cover the menu).
    Rt().Store().SetString("DriverName", "Tester");
    Rt().Scenes().LoadScene("MainMenu");
    RunFrames(2);
    // The second menu visit of a run asks for a rating over the menu; "Later" closes it.
    ASSERT_NE(Rt().Find("RateLaterButton"), nullptr);
    Rt().Find("RateLaterButton")->GetComponent<engine::Button>()->Click();
    // Taken from the laid-out button instead of written as numbers, so the test holds when the
    // menu's layout changes.
    engine::Vector2 at = engine::RectTransform::ScreenRectOf(*Rt().Find("StoreButton")).Center();
    // The second tap lies outside the screen, where nothing can take it. A tap that hits nothing
    // is only logged, so the failure count stays at 0.
    ScenarioRunner tapper(Rt(), ParseOrFail("tap-at " + std::to_string(at.x) + " " + std::to_string(at.y) +
                                            "\nexpect string KIROSceneToLoadName Store\ntap-at -50 -50"));
    Play(tapper);
    EXPECT_EQ(tapper.Failures(), 0) << testing::PrintToString(Errors());
    EXPECT_TRUE(Logged().Contains("[scenario] line 3: nothing took the tap"));
}

TEST_F(ScenarioRunnerTest, FailedExpectationsAreCountedAndLoggedAndTheRunGoesOn) {
    int clicks = 0;
    // The objects are chosen so that each lookup can go wrong in its own way: Locked is a button
    // that refuses clicks, Hidden exists but is inactive, and Plain is active without any
    // component the script asks for. Nobody is left out on purpose.
    Rt().Scenes().Register("Fixture", [&clicks](engine::Scene& scene) {
        scene.CreateObject("Counter")->AddComponent<engine::Button>()->OnClick().AddListener(
            [&] { ++clicks; });
        scene.CreateObject("Locked")->AddComponent<engine::Button>()->SetInteractable(false);
        scene.CreateObject("Switch")->AddComponent<engine::Toggle>();
        scene.CreateObject("Hidden")->SetActive(false);
        scene.CreateObject("Label")->AddComponent<engine::Text>()->SetText("Hello");
        scene.CreateObject("Plain");
    });
    Rt().Store().SetInt("coins", 40);
    Rt().Store().SetFloat("volume", 0.75f);
    Rt().Store().SetString("vehicle", "van");

    ScenarioRunner runner(Rt(), ParseOrFail(R"(load Fixture
wait-frames 1
click Counter
click Switch
expect scene fixture
expect key coins present
expect int coins == 40
expect float volume == 0.75
expect string vehicle van
expect object Counter active
expect object Hidden inactive
expect object Nobody absent
expect text Label Hello
expect logged Coins were saved
expect scene Store
expect key coins absent
expect int coins > 40
expect int vehicle == 0
expect float volume < 0.5
expect float coins == 40
expect string vehicle truck
expect string coins 40
expect object Hidden active
expect object Counter absent
expect text Label Bye
expect text Plain Hi
expect text Hidden Hi
expect logged never said
expect logged expect logged
expect speed Counter > 1
click Nobody
click Plain
click Locked
load Nowhere
log still running)"));
    // Logged by the game after the runner started: `expect logged` looks back over the whole run.
    Rt().GetLog().Info("Coins were saved");
    Play(runner);

    // Stored values keep their type and are not converted for a check: `vehicle` was stored as a
    // string, so asking for an int reports that no int is stored instead of reading it as 0.
    // Failed clicks and the failed load are reported in the same form as expectations and count as
    // failures too.
    const std::vector<std::string> expected = {
        "[scenario] line 15: expected scene 'Store', got 'Fixture'",
        "[scenario] line 16: expected key 'coins' absent, got present",
        "[scenario] line 17: expected int coins > 40, got 40",
        "[scenario] line 18: expected int vehicle == 0, got no int stored",
        "[scenario] line 19: expected float volume < 0.5, got 0.75",
        "[scenario] line 20: expected float coins == 40, got no float stored",
        "[scenario] line 21: expected string vehicle == 'truck', got 'van'",
        "[scenario] line 22: expected string coins == '40', got no string stored",
        "[scenario] line 23: expected object 'Hidden' active, got inactive",
        "[scenario] line 24: expected object 'Counter' absent, got active",
        "[scenario] line 25: expected text 'Bye' on 'Label', got 'Hello'",
        "[scenario] line 26: expected text 'Hi' on 'Plain', got no Text on it",
        "[scenario] line 27: expected text 'Hi' on 'Hidden', got no active object of that name",
        "[scenario] line 28: expected a logged line containing 'never said', got none",
        // Its own echo line holds the text; only the game's lines count.
        "[scenario] line 29: expected a logged line containing 'expect logged', got none",
        "[scenario] line 30: expected speed of 'Counter' > 1 km/h, got no CarController on it",
        "[scenario] line 31: expected an active button or toggle 'Nobody', got no active object of that name",
        "[scenario] line 32: expected an active button or toggle 'Plain', got an object with neither",
        "[scenario] line 33: expected an active button or toggle 'Locked', got one that is not interactable",
        "[scenario] line 34: expected a registered scene, got 'Nowhere'",
    };
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(runner.Failures(), static_cast<int>(expected.size()));
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(Logged().Contains("[scenario] still running"));
    // Exactly one click arrived, so neither the refused clicks nor the checks that name Counter
    // pressed it again.
    EXPECT_EQ(clicks, 1);
    // Toggles start on; the click flipped it.
    EXPECT_FALSE(ActiveScene().Find("Switch")->GetComponent<engine::Toggle>()->IsOn());
}

TEST_F(ScenarioRunnerTest, StoreClockAndControlsAreChangedAsThePlayerAndTheGameWould) {
    // These stay null until the scene's builder runs, which happens when Play reaches `load
    // Controls`. They may be used only after that, and only while that scene is still loaded.
    engine::InputField* field = nullptr;
    engine::Dropdown* dropdown = nullptr;
    engine::Slider* slider = nullptr;
    std::vector<std::string> endEdits;
    std::vector<int> picks;
    Rt().Scenes().Register("Controls", [&](engine::Scene& scene) {
        field = scene.CreateObject("NameField")->AddComponent<engine::InputField>();
        field->SetContentType(engine::InputField::ContentType::Name);
        // With this limit `mary ann o'neil` ends as `Mary Ann`: four letters, a space and three
        // letters make 8, and the rest is dropped. The capitals come from the Name content type.
        // The text set next shows that typing replaces what was there and does not add to it.
        field->SetCharacterLimit(8);
        field->SetText("old");
        field->OnEndEdit().AddListener([&](const std::string& text) { endEdits.push_back(text); });
        dropdown = scene.CreateObject("Language")->AddComponent<engine::Dropdown>();
        // The literal is split because a hex escape takes in every hex digit that follows it, so
        // the `a` of `ais` would otherwise become part of the escape.
        dropdown->AddOptions({"English", "Deutsch", "Fran\xC3\xA7" "ais"});
        dropdown->OnValueChanged().AddListener([&](int value) { picks.push_back(value); });
        slider = scene.CreateObject("Volume")->AddComponent<engine::Slider>();
        scene.CreateObject("Locked")->AddComponent<engine::Slider>()->SetInteractable(false);
    });
    Rt().Store().SetInt("coins", 10);
    Rt().Store().SetString("stale", "x");
    // Read before the script moves the clock, so the difference taken at the end measures the
    // shift.
    const engine::DateTime before = Rt().Platform().Now();

    ScenarioRunner runner(Rt(), ParseOrFail(R"(load Controls
wait-frames 1
set int coins 5000
set float volume 0.5
set string vehicle big van
unset stale
unset never-there
clock +25
clock -1
type NameField mary ann o'neil
select Language 2
drag Volume 0.75
drag Volume 3
expect int coins == 5000
expect float volume == 0.5
expect string vehicle big van
expect key stale absent
expect logged-count Device clock: now reads == 2
expect logged-count Device clock: now reads > 2
expect not-logged Device clock
expect not-logged no such line
select Language 3
type Nobody hello
drag Locked 1
)"));
    Play(runner);
    // The store is written through, so a later run sees the same values.
    EXPECT_EQ(Rt().Store().GetInt("coins"), 5000);
    // The script wrote 0.5, a value that a float holds exactly, so neither storing nor reading it
    // can round it.
    EXPECT_FLOAT_EQ(Rt().Store().GetFloat("volume"), 0.5f);
    EXPECT_EQ(Rt().Store().GetString("vehicle"), "big van");
    EXPECT_FALSE(Rt().Store().HasKey("stale"));
    // Moved by a day, and the clock goes on from there.
    const double hours = Rt().Platform().Now().TotalHoursSince(before);
    // The upper bound leaves 0.1 hours, or 6 minutes, for the time the test itself takes; the
    // lower one leaves a little for rounding.
    EXPECT_GT(hours, 23.99);
    EXPECT_LT(hours, 24.1);
    // Typed as the keyboard would: the field's rules and limit apply, and the edit ends.
    EXPECT_EQ(field->GetText(), "Mary Ann");
    // One entry means that the edit ended once, and with the finished text, not once for each
    // character typed.
    EXPECT_EQ(endEdits, std::vector<std::string>{"Mary Ann"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(dropdown->Value(), 2);
    // A single entry shows that the accepted choice notified its listener once and that the
    // refused option 3 notified nobody.
    EXPECT_EQ(picks, std::vector<int>{2});
    // A slider stops at its end.
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);

    const std::vector<std::string> expected = {
        "[scenario] line 19: expected lines containing 'Device clock: now reads' > 2, got 2",
        "[scenario] line 20: expected no logged line containing 'Device clock', got 2",
        "[scenario] line 22: expected option 3 of 'Language', got 3 option(s), numbered from 0",
        "[scenario] line 23: expected an input field 'Nobody', got no active object of that name",
        "[scenario] line 24: expected a slider 'Locked' to drag, got one that is not interactable",
    };
    EXPECT_EQ(Errors(), expected);
    EXPECT_EQ(runner.Failures(), 5);
}

TEST_F(ScenarioRunnerTest, AWaitHeldByAStoppedClockWarnsAfterMinutesOfUnscaledTime) {
    // At scale 0 game time stands still, so `wait 1` can never end however many frames run. Only
    // the unscaled time goes on, and the warning is measured by that.
    Rt().Clock().SetTimeScale(0.0f);
    ScenarioRunner runner(Rt(), ParseOrFail("wait 1\nlog never"));
    // Two frames more than the threshold takes, so that the warning has been given when the loop
    // ends. With the 120 seconds named in the message this is 120 * 60 + 2 = 7202 frames.
    const int frames = static_cast<int>(ScenarioRunner::kSlowWaitWarningSeconds * 60) + 2;
    for (int i = 0; i < frames; ++i) {
        // The warning does not end the wait or the script, so the runner has to ask for another
        // frame on every pass.
        ASSERT_TRUE(runner.BeforeFrame());
        Rt().Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(Logged().ContainsFragment(
        "[scenario] line 1: 'wait 1' counts game time and has not ended after 120", engine::LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("use wait-real or wait-frames", engine::LogLevel::Warning));
    EXPECT_FALSE(Logged().ContainsFragment("[scenario] never", engine::LogLevel::Info));
    // Once only.
    for (int i = 0; i < 600; ++i) {
        runner.BeforeFrame();
        Rt().Frame(1.0f / 60.0f);
    }
    int warnings = 0;
    for (const engine::LogEntry& e : runtime_->CaptureLog().Entries())
        if (e.level == engine::LogLevel::Warning && e.message.find("counts game time") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

// A wait for a logged line ends in the frame the line appears; one that never comes fails as an
// expectation after its wall-clock time and the run goes on.
TEST_F(ScenarioRunnerTest, WaitLoggedEndsOnTheLineOrFailsAfterItsWallTime) {
    ScenarioRunner runner(Rt(), ParseOrFail("wait-logged 30 \"depot ready\"\nlog next\nwait-logged 0.05 never comes\nlog after"));
    // Five frames without the awaited text: the first wait has to hold, and the `log next` behind
    // it must not have run yet.
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(runner.BeforeFrame());
        Rt().Frame(1.0f / 60.0f);
    }
    EXPECT_FALSE(Logged().Contains("[scenario] next"));
    // The awaited text need only occur within a line: `depot ready` is found inside this longer
    // one.
    Rt().GetLog().Info("the depot ready at last");
    for (int frame = 0; frame < 1000 && !Logged().Contains("[scenario] after"); ++frame) {
        runner.BeforeFrame();
        Rt().Frame(1.0f / 60.0f);
    }
    EXPECT_TRUE(Logged().Contains("[scenario] next"));
    EXPECT_TRUE(Logged().Contains("[scenario] after"));
    // Only the second wait failed. Had the first one not noticed its line, its own failure would
    // be counted here too.
    EXPECT_EQ(runner.Failures(), 1);
    EXPECT_TRUE(Logged().ContainsFragment("line 3: expected a logged line containing 'never comes' within 0.05 s",
                                          engine::LogLevel::Error));
}

TEST_F(ScenarioRunnerTest, ATapOnADeveloperPanelButtonIsTaken) {
    // The size is fixed before the scene loads because the tap positions depend on it. Taps are
    // measured from the bottom, the panel from the top: the centre of Save is x = 10 + 100 / 2 =
    // 60 and y = 720 - (80 + 20 / 2) = 630. The second tap, at (1000, 20), lies away from the
    // panel and shows that a miss is still noticed.
    engine::UiScreen::Of(Rt()).SetSize(1280, 720);
    // GamePlay's save panel draws "Save" at (10, 80) 100x20, measured from the top-left corner.
    ScenarioRunner runner(Rt(), ParseOrFail("load GamePlay\nwait-frames 3\ntap-at 60 630\nwait-frames 2\ntap-at 1000 20\n"));
    Play(runner);
    EXPECT_FALSE(Logged().Contains("[scenario] line 3: nothing took the tap"));
    EXPECT_TRUE(Logged().Contains("[scenario] line 5: nothing took the tap"));
    // And the button did its work.
    EXPECT_TRUE(std::filesystem::exists(Rt().Paths().DataFolder() / "SaveData.xml"));
}

TEST_F(ScenarioRunnerTest, WaitsCountGameTimeUnscaledTimeOrFrames) {
    // A frame adds 1/60 s of unscaled time, and at scale 0.5 only 1/120 s of game time, so `wait
    // 1` takes 120 frames while `wait-real 1` takes 60. `wait 0` takes none: the next line runs in
    // the same BeforeFrame call. Two waits of 0.1 s take 6 frames each, 12 together, so no frame
    // is lost or added between one wait and the next.
    struct Case {
        std::string wait;
        float timeScale;
        int frames;  // 1/60 s frames before the next line runs
    };
    // wait, time scale, frames
    const std::vector<Case> cases = {
        {"wait 1", 1.0f, 60},      {"wait 1", 0.5f, 120},      {"wait 0", 0.5f, 0},
        {"wait-real 1", 0.5f, 60}, {"wait-frames 5", 0.5f, 5}, {"wait 0.1\nwait 0.1", 1.0f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait + " at scale " + std::to_string(c.timeScale));
        // Each case gets a runtime of its own, because the `next` logged by an earlier case would
        // otherwise be found at once and give 0 frames. The time scale is set afterwards, on the
        // new clock. These scripts load no scene, so the content need not be registered again.
        runtime_ = std::make_unique<engine::Runtime>(testing_support::TestRuntimeOptions());
        Rt().Clock().SetTimeScale(c.timeScale);
        ScenarioRunner runner(Rt(), ParseOrFail(c.wait + "\nlog next"));
        EXPECT_EQ(FramesUntilLogged(runner, "[scenario] next"), c.frames);
    }
}

TEST_F(ScenarioRunnerTest, InputReachesTheFrameAfterTheCall) {
    engine::Input& input = Rt().Process<engine::Input>();
    // The two `wait-frames 1` lines cut the script into three groups. The actions of a group are
    // all performed by one BeforeFrame call, and the frame that follows sees them together, so the
    // checks below go frame by frame.
    ScenarioRunner runner(Rt(), ParseOrFail(R"(tap space
press w
button Jump down
axis Steer 0.5
touch 1 10 20 begin
tilt 0 -1 0
wait-frames 1
release w
button Jump up
axis Steer clear
touch 1 30 40 move
wait-frames 1
touch 1 30 40 end)"));
    // Here RunFrames stands between the BeforeFrame calls, and the input is read after it: the
    // input system shows what the runner fed in only once a frame has run.
    ASSERT_TRUE(runner.BeforeFrame());
    RunFrames(1);
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Space));
    EXPECT_TRUE(input.GetKey(engine::KeyCode::W));
    EXPECT_TRUE(input.GetButtonDown("Jump"));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Steer"), 0.5f);
    // Fatal, because the lines below ask for touch 0. That is an index into the current touches,
    // while the finger id given in the script is 1.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 20.0f);
    EXPECT_FLOAT_EQ(input.Acceleration().y, -1.0f);

    ASSERT_TRUE(runner.BeforeFrame());
    RunFrames(1);
    // Nothing in the script releases the space key: `tap` presses it for one frame and lets go in
    // the next by itself. W and Jump come up here because of their explicit release lines.
    EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(engine::KeyCode::W));
    EXPECT_TRUE(input.GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Steer"), 0.0f);
    ASSERT_EQ(input.TouchCount(), 1);
    // The finger went from (10, 20) to (30, 40), so it counts as moved and is still the only
    // touch.
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);

    // The frame after the last action still runs, so the lift is seen; then the script is done.
    ASSERT_TRUE(runner.BeforeFrame());
    RunFrames(1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_FALSE(runner.Finished());
    EXPECT_FALSE(runner.BeforeFrame());
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(runner.Failures(), 0);
}

TEST_F(ScenarioRunnerTest, QuitEndsTheScriptAtOnce) {
    ScenarioRunner runner(Rt(), ParseOrFail("log before\nquit\nlog after"));
    // False on the very first call, so no frame runs at all. This differs from a script that runs
    // out of lines, which still gets one frame for its last input.
    EXPECT_FALSE(runner.BeforeFrame());
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(Logged().Contains("[scenario] before"));
    EXPECT_TRUE(Logged().Contains("[scenario] line 2: quit"));
    // Looks for the bare word in any line at Info level, so it also catches the runner's echo of
    // the third line, not just its output.
    EXPECT_FALSE(Logged().ContainsFragment("after", engine::LogLevel::Info));
}

TEST_F(ScenarioRunnerTest, SpeedReadsTheCarController) {
    Rt().Scenes().LoadScene("TestGround");
    RunFrames(2);
    vehicle::CarController* car = Rt().Find("PlayerCar")->GetComponent<vehicle::CarController>();
    ASSERT_NE(car, nullptr);
    // Set right before the script is played. Both expectations are performed in the first
    // BeforeFrame call, ahead of any frame that could let the car slow down.
    car->SetSpeed(36.0f);
    // The same speed is held against opposite conditions: the first line must pass and the second
    // must fail, so exactly one failure shows that the value was really read and compared.
    ScenarioRunner runner(Rt(), ParseOrFail("expect speed PlayerCar > 30\nexpect speed PlayerCar <= 30"));
    Play(runner);
    EXPECT_EQ(runner.Failures(), 1);
    ASSERT_EQ(Errors().size(), 1u);
    // Searching backwards from position 0 can match only at the start of the string, so this is a
    // starts-with test. The expected text stops after the first digit of the speed, which leaves
    // its remaining digits open.
    EXPECT_EQ(Errors()[0].rfind("[scenario] line 2: expected speed of 'PlayerCar' <= 30 km/h, got 3", 0), 0u)
        << Errors()[0];
}

// ---- The program --------------------------------------------------------------------------------

TEST(ScenarioProgramTest, AScenarioFileDrivesTheProgramAndSetsItsExitCode) {
    // The three cases cover the program's three answers: 0 when every expectation held, 1 when one
    // failed, and 2 when the script cannot be parsed. In the last case the valid first line does
    // not help, since one bad line makes the whole script unusable.
    struct Case {
        std::string script;
        int exitCode;
        std::string logged;  // in the log file or on standard error
    };
    // script, exit code, logged
    const std::vector<Case> cases = {
        {"load MainMenu\nwait 0.5\nexpect scene MainMenu\nexpect logged Depot Drive started\nlog done\n", 0,
         "[scenario] done"},
        {"wait-frames 2\nexpect scene Store\nlog done\n", 1, "[scenario] line 2: expected scene 'Store'"},
        {"wait 1\nfly away\n", 2, "line 2: unknown command 'fly'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        testing_support::TempDir dir{"dd-e2e-scenario"};
        const std::filesystem::path file = dir / "script.txt";
        // The temporary stream closes at the end of the statement, so the script is complete on
        // disk before the child opens it.
        std::ofstream(file) << c.script;
        // Everything the program writes is directed into the temporary folder, so cases cannot
        // affect one another or a real player's data. The settings server is set to the loopback
        // address, which keeps that traffic on this machine.
        e2e::ChildProcess child(DD_PROGRAM,
                                {"--headless", "--scenario", file.string(), "--data-dir",
                                 (dir / "data").string(), "--log-file", (dir / "game.log").string(),
                                 "--settings-server", "http://127.0.0.1:9"},
                                dir.Path());
        ASSERT_TRUE(child.Started());
        // Waiting has to come before the log is read, or the file could still be growing. -1
        // stands for no exit code and equals none of the expected ones.
        ASSERT_EQ(child.Wait(std::chrono::seconds(30)).value_or(-1), c.exitCode) << child.Stderr();
        const std::string output = e2e::ReadFile(dir / "game.log") + child.Stderr();
        EXPECT_NE(output.find(c.logged), std::string::npos) << output;
    }
}

// The words of a sample's "# Run: depot-drive ..." line after the program's name; a word may be
// written in double quotes.
std::vector<std::string> RunFlags(const std::filesystem::path& sample) {
    std::ifstream in(sample);
    std::string line;
    const std::string marker = "# Run: depot-drive ";
    while (std::getline(in, line)) {
        // Only a line that begins with the marker counts, and the first such line is the one used.
        if (line.rfind(marker, 0) != 0) continue;
        std::vector<std::string> words;
        std::string word;
        // `any` records that a word has begun, even if it has no characters yet. With it `""`
        // yields an empty word while two spaces in a row yield none; testing whether `word` is
        // empty could not tell these apart.
        bool quoted = false, any = false;
        // For `--seed 7 --name "big van"` this gives four words: `--seed`, `7`, `--name` and `big
        // van`. A quote only switches the mode and is not kept, so it may also stand in the middle
        // of a word. A quote that is never closed takes in the rest of the line.
        for (char c : line.substr(marker.size())) {
            if (c == '"') {
                quoted = !quoted;
                any = true;
            } else if (c == ' ' && !quoted) {
                if (any) words.push_back(word);
                word.clear();
                any = false;
            } else {
                word += c;
                any = true;
            }
        }
        // The last word has no space behind it to end it, so it is added here.
        if (any) words.push_back(word);
        return words;
    }
    // A sample without the marker line gives an empty list, which RunSample treats as a failure. A
    // marker with nothing behind it gives the same result.
    return {};
}

// The samples are what the README points a tester at: each must pass as its "# Run:" line says,
// and again over the data folder the first run left behind. One test per sample, so the level
// play-throughs each get their own time limit, also under the sanitizers.
// The source tree: DD_E2E_SCENARIOS is <root>/tests/e2e/scenarios (__FILE__ is relative under Ninja).
const std::filesystem::path kSampleRoot =
    std::filesystem::path(DD_E2E_SCENARIOS).parent_path().parent_path().parent_path();

// The names keep their extension, since RunSample appends them to the folder to find the file.
// They are sorted because a directory iterator promises no order, and the tests should be listed
// alike on every machine.
std::vector<std::string> SampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kSampleRoot / "tests" / "e2e" / "scenarios"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SampleScenarioTest : public testing::TestWithParam<std::string> {};

// Runs the sample `name` `runs` times over one fresh data folder; every run must pass.
void RunSample(const std::string& name, int runs) {
    const std::filesystem::path file = kSampleRoot / "tests" / "e2e" / "scenarios" / name;
    std::vector<std::string> flags = RunFlags(file);
    // A fatal check leaves only this function, not the test that called it. In a test that runs
    // several samples, the next one is therefore still tried.
    ASSERT_FALSE(flags.empty()) << "no '# Run: depot-drive ...' line";
    // A flag that begins with `tests/` is meant from the root of the source tree. It is made
    // absolute so that the child finds the file whatever folder it runs in; other flags pass
    // unchanged.
    for (std::string& flag : flags)
        if (flag.rfind("tests/", 0) == 0) flag = (kSampleRoot / flag).string();
    testing_support::TempDir dir{"dd-e2e-sample"};
    flags.insert(flags.end(), {"--data-dir", (dir / "data").string(), "--log-file", (dir / "game.log").string(),
                               "--settings-server", "http://127.0.0.1:9"});
    // The folder is created outside the loop, so a second run starts from the store, and whatever
    // else is in the data folder, that the first one left. The flags are the same for each run.
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        e2e::ChildProcess child(DD_PROGRAM, flags, dir.Path());
        ASSERT_TRUE(child.Started());
        // Not fatal, so a failed first run does not stop the second. -1 stands in for a missing
        // exit code and fails like any other value but 0.
        EXPECT_EQ(child.Wait(std::chrono::seconds(55)).value_or(-1), 0) << e2e::ReadFile(dir / "game.log");
    }
}

TEST_P(SampleScenarioTest, PassesOnAFreshDataFolder) {
    RunSample(GetParam(), 1);
}

// A scenario sets up what it relies on, so it passes again over what its own first run left: shown
// for a menu, the daily reward and a level (every sample twice was half the suite's time).
TEST(SampleScenarioAgainTest, PassesTwiceOverOneDataFolder) {
    for (const char* name : {"main-menu.txt", "daily-reward.txt", "level-01.txt"}) {
        SCOPED_TRACE(name);
        RunSample(name, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleScenarioTest, testing::ValuesIn(SampleNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // The extension is cut at the last dot and whatever GoogleTest does
                             // not take in a name becomes an underscore: `level-01.txt` gives
                             // `level_01`. The results have to differ from one another, so
                             // `a-b.txt` and `a_b.txt` could not both be samples.
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ScenarioProgramTest, ThereAreSampleScenarios) {
    // With an empty folder the parameterised suite above would have no tests and so nothing that
    // could fail; this test fails in its place.
    EXPECT_GE(SampleNames().size(), 3u);
}

// A scenario plays in a window too (here the offscreen one), and `capture` writes the frame it
// has reached.
TEST(ScenarioProgramTest, AScenarioInAWindowCapturesTheFrameItHasReached) {
    testing_support::TempDir dir{"dd-e2e-window"};
    const std::filesystem::path script = dir / "script.txt";
    const std::filesystem::path shot = dir / "menu.png";
    std::ofstream(script) << "load MainMenu\nwait-frames 10\ncapture " << shot.string()
                          << "\nexpect scene MainMenu\n";
    // Held in an optional so that it can be ended before the end of the test: it has to exist
    // while the child is being started, and is dropped straight after that.
    std::optional<e2e::OffscreenWindowEnvironment> window(std::in_place);
    e2e::ChildProcess child(DD_PROGRAM,
                            {"--scenario", script.string(), "--window", "640x360", "--data-dir",
                             (dir / "data").string(), "--log-file", (dir / "game.log").string(),
                             "--settings-server", "http://127.0.0.1:9"},
                            dir.Path());
    window.reset();
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(60)).value_or(-1), 0) << e2e::ReadFile(dir / "game.log");
    const std::string log = e2e::ReadFile(dir / "game.log");
    // The capture alone would not show which way the program ran, so the log must also be free of
    // the headless notice.
    EXPECT_EQ(log.find("running headless"), std::string::npos) << log;
    EXPECT_NE(log.find("captured the frame to " + shot.string()), std::string::npos) << log;

    std::string error;
    auto image = engine::ImageCodec::ReadFile(shot, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Width(), 640);
    EXPECT_EQ(image->Height(), 360);
    // Not blank: the menu's background, its buttons and their captions make many colours.
    std::set<uint32_t> colours;
    const auto& pixels = image->Pixels();
    // Four bytes make a pixel, so the step of 28 bytes looks at every seventh one. In 640x360
    // these are about 32900 of 230400 pixels, and as 640 is not a multiple of 7 the columns looked
    // at shift from row to row. The bound keeps the colour bytes of the last pixel within the
    // buffer.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4 * 7)
        colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    EXPECT_GT(colours.size(), 10u);
    // What the player saw, opaque: translucent panels leave their alpha in the frame buffer.
    size_t seeThrough = 0;
    // Starts at the fourth byte, the alpha, and goes through every pixel without skipping. The
    // comparison adds 1 for each that is not fully opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) seeThrough += pixels[i] != 255;
    EXPECT_EQ(seeThrough, 0u);
}

// The program's side of a recording: in a window it writes a file that says how to replay it, and
// that file plays back as a scenario. (What goes into it is checked in RecordTest.)
TEST(ScenarioProgramTest, ARecordingInAWindowIsAScenarioThatReplays) {
    testing_support::TempDir dir{"dd-e2e-record"};
    const std::filesystem::path recording = dir / "session.txt";
    std::optional<e2e::OffscreenWindowEnvironment> window(std::in_place);
    e2e::ChildProcess child(DD_PROGRAM,
                            {"--record", recording.string(), "--scene", "MainMenu", "--run-for", "0.5", "--seed",
                             "99", "--data-dir", (dir / "data").string(), "--log-file",
                             (dir / "game.log").string(), "--settings-server", "http://127.0.0.1:9"},
                            dir.Path());
    window.reset();
    ASSERT_TRUE(child.Started());
    // The child must have ended before its log and the recording are read, as both are written
    // while it runs.
    ASSERT_EQ(child.Wait(std::chrono::seconds(60)).value_or(-1), 0) << e2e::ReadFile(dir / "game.log");
    const std::string log = e2e::ReadFile(dir / "game.log");
    EXPECT_NE(log.find("Recorded the player's input to " + recording.string()), std::string::npos) << log;
    const std::string text = e2e::ReadFile(recording);
    // Scene and seed repeat the flags given above. No window size was passed, so the recording has
    // to name the one the program chose by itself.
    EXPECT_NE(text.find("--scene MainMenu --window 1280x720 --seed 99"), std::string::npos) << text;
    // Nobody touched anything: the half second of fixed 1/60 s frames is all there is.
    EXPECT_NE(text.find("\nwait-frames 30\n"), std::string::npos) << text;

    // The recording was made in a window but is played headless. It gets the same scene and seed
    // as the recorded run and works on the data folder that run left behind. Its log has a name of
    // its own, so a failure here prints only the lines of the replay.
    e2e::ChildProcess replay(DD_PROGRAM,
                             {"--headless", "--scenario", recording.string(), "--scene", "MainMenu", "--seed", "99",
                              "--data-dir", (dir / "data").string(), "--log-file", (dir / "replay.log").string(),
                              "--settings-server", "http://127.0.0.1:9"},
                             dir.Path());
    ASSERT_TRUE(replay.Started());
    EXPECT_EQ(replay.Wait(std::chrono::seconds(60)).value_or(-1), 0) << e2e::ReadFile(dir / "replay.log");
}

}  // namespace

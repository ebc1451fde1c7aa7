/*
 * Checks the guidance shown during play: the air controls picture, the commentary lines, the
 * tutorial, the changing tips and the key legend. Tests put the components into a bare scene, run
 * a step so that they start, move the clock to chosen times with RunUntil, and compare what is
 * visible. The store is a file that survives Boot, while the scene and the clock begin anew, which
 * is how help that was already seen is told from help that is new. The time scale belongs to the
 * whole runtime, so the air help tests also check that it is given back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameClock.h"
#include "engine/core/GameRandom.h"
#include "engine/core/RuntimeAttachment.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "game/play/AirHelpTrigger.h"
#include "game/play/HelpManager.h"
#include "game/play/PlayTypes.h"
#include "game/play/RandomHelp.h"
#include "game/play/TutorialManager.h"
#include "game/play/help.h"
#include "game/shell/TimeScales.h"
#include "game/ui/effects/HDK_UIFade.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;

namespace {

class HelpTest : public physics_test::PhysicsFixture {
  public:
    // Boots before a test makes its first object, because the restart inside drops the scene along
    // with its runtime.
    HelpTest() { Boot(); }
    // A new process over the same data folder, with the store in a file there: the game started
    // again on the same device.
    void Boot() {
        RuntimeOptions o = Options();
        // A store in memory would go with the runtime, and "firstTime" could not be found again
        // after the next Boot.
        o.inMemoryStore = false;
        Restart(o);
        game::RegisterPlayTypes(Rt().Types());
        // A fixed seed makes the random choice of tips the same in every run.
        Rt().Process<GameRandom>().Seed(5);
    }
    SceneObject* Make(const std::string& name) { return ActiveScene().CreateObject(name); }
    // Runs 0.02 s frames until the game clock has reached `seconds` since the runtime started.
    void RunUntil(float seconds) {
        while (Rt().Clock().Time() < seconds - 1e-4f) Step();
    }

    // picture stays null when the course is built without one.
    struct Course {
        game::HelpManager* help = nullptr;
        SceneObject* picture = nullptr;
        SceneObject* trigger = nullptr;
        SceneObject* car = nullptr;
    };
    // A help manager with its picture, a trigger before the jump and the vehicle short of it.
    Course BuildCourse(bool withPicture = true) {
        Course c;
        c.help = Make("HelpManager")->AddComponent<game::HelpManager>();
        if (withPicture) {
            c.picture = Make("AirControlsHelp");
            c.picture->SetActive(false);
            c.help->AirControlsHelpImage = c.picture;
        }
        // The zone is centred 10 units ahead of the car and leaves a gap between them, so nothing
        // is triggered until the car is moved.
        c.trigger = Box("AirHelpZone", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f}, 0.0f, true);
        c.trigger->AddComponent<game::AirHelpTrigger>();
        c.car = Box("Car", {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 2.0f}, 10.0f);
        c.car->SetTag("PlayerCar");
        // A kinematic body does not fall and goes just where MovePosition sends it, so the car
        // enters the zone when a test says so.
        Body(c.car).SetIsKinematic(true);
        Step(2);
        return c;
    }
    // Drives in, out and in again. The second entry is there to show that a trigger which has
    // fired does not act once more. Two steps after each move let physics carry it out and report
    // it.
    void DriveThrough(Course& c) {
        Body(c.car).MovePosition({0.0f, 1.0f, 10.0f});
        Step(2);
        Body(c.car).MovePosition({0.0f, 1.0f, 0.0f});
        Step(2);
        Body(c.car).MovePosition({0.0f, 1.0f, 10.0f});
        Step(2);
    }
};

TEST_F(HelpTest, AirHelpShowsOncePerInstallationAndTheClockRunsAgain) {
    Course c = BuildCourse();
    EXPECT_TRUE(c.help->getIsFirstTime());
    DriveThrough(c);
    EXPECT_TRUE(c.picture->ActiveSelf());
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kInAirHelpTimeScale);
    EXPECT_EQ(c.trigger->GetComponent<game::AirHelpTrigger>(), nullptr) << "the trigger fires once per scene";

    // Stands for the player closing the picture, which has to return the clock to full speed as
    // well as hide it.
    c.help->hideAirHelpImage();
    EXPECT_FALSE(c.picture->ActiveSelf());
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kPlayTimeScale);
    // The 2 is what the next start reads back into isFirstTime, and it is what keeps the help away
    // from then on.
    EXPECT_EQ(Rt().Store().GetInt("firstTime", 0), 2);
    EXPECT_FALSE(c.help->getIsFirstTime());

    // The game started again on the same device: the trigger fires, the help stays away.
    Boot();
    Course again = BuildCourse();
    EXPECT_EQ(again.help->isFirstTime, 2);
    DriveThrough(again);
    EXPECT_EQ(again.trigger->GetComponent<game::AirHelpTrigger>(), nullptr);
    EXPECT_FALSE(again.picture->ActiveSelf());
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kPlayTimeScale);
}

TEST_F(HelpTest, AirHelpLeavesTheClockRunningWithoutAPictureOrWhenItsSceneGoes) {
    Course bare = BuildCourse(false);
    DriveThrough(bare);
    // With no picture there is nothing for the player to close, so a clock slowed here would stay
    // slow.
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kPlayTimeScale);
    EXPECT_TRUE(Logged().ContainsFragment("has no in-air controls picture", LogLevel::Warning));
    EXPECT_FALSE(Rt().Store().HasKey("firstTime")) << "nothing was shown, so nothing was closed";

    // No manager in the scene: the trigger says so and goes.
    Boot();
    SceneObject* zone = Box("AirHelpZone", {0.0f, 1.0f, 10.0f}, {4.0f, 2.0f, 4.0f}, 0.0f, true);
    zone->AddComponent<game::AirHelpTrigger>();
    // Placed at the centre of the zone from the start, so the first overlap counts as an entry and
    // no driving is needed.
    SceneObject* car = Box("Car", {0.0f, 1.0f, 10.0f}, {1.0f, 1.0f, 2.0f}, 10.0f);
    car->SetTag("PlayerCar");
    Body(car).SetIsKinematic(true);
    Step(3);
    EXPECT_TRUE(Logged().ContainsFragment("found no HelpManager", LogLevel::Warning));
    EXPECT_EQ(zone->GetComponent<game::AirHelpTrigger>(), nullptr);

    // The picture is up when the manager goes with its scene: the next scene runs at full speed.
    Boot();
    Course shown = BuildCourse();
    DriveThrough(shown);
    // An ASSERT, because the check after the destruction proves nothing unless the clock was
    // slowed beforehand.
    ASSERT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kInAirHelpTimeScale);
    // hideAirHelpImage is not called here. The manager has to give the time scale back as it goes,
    // since the scale belongs to the runtime and would stay with the next scene.
    Rt().Destroy(&shown.help->GetObject());
    Step();
    EXPECT_FLOAT_EQ(Rt().Clock().TimeScale(), game::kPlayTimeScale);
    EXPECT_EQ(game::HelpManager::Instance(Rt()), nullptr);
}

TEST_F(HelpTest, CommentaryFadesInStaysAndFadesOutKeepingItsColour) {
    auto* help = Make("HelpManager")->AddComponent<game::HelpManager>();
    SceneObject* line = Make("Commentary");
    auto* text = line->AddComponent<Text>();
    // The green of 0.8 is neither 0 nor 1, so a fade that wrote a plain white or black over the
    // text would show up in the samples.
    text->SetColor(Color(1.0f, 0.8f, 0.2f, 1.0f));
    line->SetActive(false);
    help->liveCommentaryText = text;
    // With a single line in the list, a random choice can only give this one.
    help->perfectLandingStringArrays = {"Perfect landing!"};
    Step();
    // RunUntil takes time since the runtime started, so the samples are added to the moment at
    // which the line was set.
    const float t0 = Rt().Clock().Time();
    help->showPerfectLandingString();
    EXPECT_EQ(text->GetText(), "Perfect landing!");
    EXPECT_TRUE(line->ActiveSelf());
    struct Sample {
        const char* what;
        float at;  // seconds after the line was set
        float alpha;
    };
    // 1 s in, 3 s shown from the start, 2 s out.
    const Sample samples[] = {
        {"half way in", 0.5f, 0.5f},  {"fully in", 1.2f, 1.0f}, {"still shown", 2.9f, 1.0f},
        {"half way out", 4.0f, 0.5f}, {"gone", 5.3f, 0.0f},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.what);
        RunUntil(t0 + s.at);
        // One frame of 0.02 s moves alpha by 0.02 during the fade in, so 0.03 allows for being a
        // frame off.
        EXPECT_NEAR(text->GetColor().a, s.alpha, 0.03f);
        EXPECT_FLOAT_EQ(text->GetColor().g, 0.8f);
    }

    // A new line 2 s into the last one gets its own full 3 s.
    help->setLiveCommentary("Again!");
    const float t1 = Rt().Clock().Time();
    RunUntil(t1 + 2.0f);
    // If the first line's timer kept running, the fade out would begin 1 s into this one. At 2.9 s
    // it would be 1.9 s into its 2 s, with alpha near 0.05 instead of 1.
    help->setLiveCommentary("Once more!");
    const float t2 = Rt().Clock().Time();
    RunUntil(t2 + 2.9f);
    EXPECT_NEAR(text->GetColor().a, 1.0f, 0.001f);
    EXPECT_EQ(text->GetText(), "Once more!");
}

TEST_F(HelpTest, EmptyCommentaryListsAndAMissingTextEndCleanly) {
    auto* help = Make("HelpManager")->AddComponent<game::HelpManager>();
    Step();
    help->showBadGoingString();
    help->showWorstLandingString();
    help->showGoodGoingString();
    EXPECT_TRUE(Logged().ContainsFragment("has no bad-going lines", LogLevel::Warning));
    EXPECT_TRUE(Logged().ContainsFragment("has no worst-landing lines", LogLevel::Warning));
    // Now there is a line to show but still no text to show it in. The warning quotes the line, so
    // it is not lost.
    help->badGoingStringArrays = {"Careful!"};
    help->showBadGoingString();
    EXPECT_TRUE(Logged().ContainsFragment("has no commentary text for \"Careful!\"", LogLevel::Warning));
    // Some frames more, in case one of the calls left something running that would fail later on.
    Step(10);
}

// ---- Tutorial ------------------------------------------------------------------------------------

class TutorialTest : public HelpTest {
  public:
    // The three lists run in step with the tutorial's steps. A missing object is kept as null, so
    // that index i means step i in all of them.
    struct Built {
        game::TutorialManager* manager = nullptr;
        SceneObject* parent = nullptr;
        std::vector<SceneObject*> help, control, done;
    };
    // Three steps under one UI parent with the given delays; step 1 teaches no control and step 2
    // has nothing to show on completion.
    Built BuildTutorial(std::vector<float> delays) {
        Built b;
        b.parent = Make("TutorialUI");
        // Hidden on purpose: the manager has to show it when the tutorial starts.
        b.parent->SetActive(false);
        auto* manager = Make("Tutorial")->AddComponent<game::TutorialManager>();
        for (size_t i = 0; i < delays.size(); ++i) {
            game::TutorialHelp step;
            SceneObject* h =
                ActiveScene().CreateObject("Help" + std::to_string(i), &b.parent->GetTransform());
            // Controls are made outside the UI parent, unlike the help and completion objects. The
            // parent is destroyed at the end of the tutorial, and the controls have to remain for
            // play.
            SceneObject* c = i == 1 ? nullptr : Make("Control" + std::to_string(i));
            SceneObject* d =
                i == 2 ? nullptr
                       : ActiveScene().CreateObject("Done" + std::to_string(i), &b.parent->GetTransform());
            step.HelpGO = h;
            step.ControlGO = c;
            step.GoOnCompletion = d;
            step.Delay = delays[i];
            manager->Tutorial.push_back(step);
            b.help.push_back(h);
            b.control.push_back(c);
            b.done.push_back(d);
        }
        manager->TutorialUIParent = b.parent;
        manager->DoneKey = "TutorialDone";
        b.manager = manager;
        return b;
    }
    // Per step: help shown, control shown, completion shown ('x' or '.'; '-' for none).
    static std::string State(const Built& b) {
        std::string s;
        auto mark = [](SceneObject* o) { return o ? (o->ActiveSelf() ? 'x' : '.') : '-'; };
        for (size_t i = 0; i < b.help.size(); ++i) {
            if (i) s += ' ';
            s += std::string{mark(b.help[i]), mark(b.control[i]), mark(b.done[i])};
        }
        return s;
    }
};

TEST_F(TutorialTest, StepsShowAfterTheirDelaysInOrder) {
    Built b = BuildTutorial({1.0f, 2.0f, 0.5f});
    // Makes sure the help objects are visible before the start, so that the first row shows the
    // manager hiding them.
    for (SceneObject* o : b.help) o->SetActive(true);
    Step();
    EXPECT_TRUE(b.parent->ActiveSelf());
    struct Row {
        const char* what;
        float at;      // game seconds since the start
        int complete;  // the step a button reports done at that time, or -1
        const char* state;
    };
    // time -> completion -> the three steps' (help, control, completion)
    const Row rows[] = {
        {"before step 0's delay -> all hidden", 0.95f, -1, "... .-. ..-"},
        {"after 1 s -> step 0 and its control", 1.05f, -1, "xx. .-. ..-"},
        {"a completion for a later step -> ignored", 1.5f, 1, "xx. .-. ..-"},
        {"step 0 done -> hidden, its completion shown", 1.6f, 0, ".xx .-. ..-"},
        {"step 0 done again -> ignored", 1.7f, 0, ".xx .-. ..-"},
        {"2 s after -> not yet step 1", 3.55f, -1, ".xx .-. ..-"},
        {"then step 1 (no control)", 3.65f, -1, ".xx x-. ..-"},
        {"step 1 done", 4.0f, 1, ".xx .-x ..-"},
        {"0.5 s later step 2", 4.55f, -1, ".xx .-x xx-"},
    };
    // The rows are stages of a single run and depend on their order, unlike tables that restart
    // for each row.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        RunUntil(r.at);
        // The state is read without a frame in between, so a completion has to take effect within
        // the call.
        if (r.complete >= 0) b.manager->TutorialHelpDidCompleted(r.complete);
        EXPECT_EQ(State(b), r.state);
    }
    EXPECT_FALSE(Rt().Store().HasKey("TutorialDone"));
    b.manager->TutorialHelpDidCompleted(2);
    // The Refs are taken before the step that destroys both objects; afterwards the plain pointers
    // in `b` can no longer be used.
    Ref<game::TutorialManager> manager = b.manager;
    Ref<SceneObject> parent = b.parent;
    Step();
    EXPECT_FALSE(parent) << "the tutorial's UI goes";
    EXPECT_FALSE(manager) << "the manager removes itself";
    EXPECT_TRUE(b.control[0]->ActiveSelf());
    EXPECT_TRUE(b.control[2]->ActiveSelf());
    EXPECT_EQ(Rt().Store().GetInt("TutorialDone", 0), 1);
}

TEST_F(TutorialTest, FinishingTheLastStepEndsTheTutorialFromAnyStep) {
    Built b = BuildTutorial({0.2f, 0.2f, 0.2f});
    Step();
    RunUntil(0.3f);
    ASSERT_EQ(State(b), "xx. .-. ..-");
    Ref<game::TutorialManager> manager = b.manager;
    // A message by name, as a scene's button sends it.
    b.manager->GetObject().SendMessage("TutorialHelpDidCompleted", MessageArg(2.0));
    // Reaches the manager after the end has been reported but before the next frame removes it. A
    // step number below zero must change nothing.
    b.manager->TutorialHelpDidCompleted(-1);
    Step();
    EXPECT_FALSE(manager);
    EXPECT_TRUE(b.control[0]->ActiveSelf());
    // Step 2 was never shown, yet its control is on: ending early hands over the controls of the
    // skipped steps too.
    EXPECT_TRUE(b.control[2]->ActiveSelf());
    // Well past the 0.2 s delays, so a step still waiting to appear would have had its turn.
    RunUntil(2.0f);
    EXPECT_EQ(Rt().Store().GetInt("TutorialDone", 0), 1);
}

// ---- Random tips ---------------------------------------------------------------------------------

TEST_F(HelpTest, TipsComeOncePerRoundAndNeverTwiceInARow) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"three tips -> each once per round of three", {"A", "B", "C"}},
        {"two tips -> they alternate", {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        SceneObject* o = Make("Tip");
        // Fade, text and tips sit on one object and nothing connects them here, so RandomHelp has
        // to find the other two itself.
        o->AddComponent<CanvasGroup>();
        auto* fade = o->AddComponent<game::HDK_UIFade>();
        auto* text = o->AddComponent<Text>();
        auto* tips = o->AddComponent<game::RandomHelp>();
        tips->texts = c.texts;
        Step();
        // The first tip is there after one step. It counts as the first of the first round, so it
        // belongs in the list.
        std::vector<std::string> shown{text->GetText()};
        const size_t n = c.texts.size();
        // The first tip and 3n - 1 changes make 3n tips, which is three full rounds: 9 for three
        // tips, 6 for two.
        for (size_t change = 1; change < 3 * n; ++change) {
            // Out at 5 s, the next tip 1 s later.
            const float at = 5.0f * static_cast<float>(change);
            // Half way between the fade out and the swap. For the first change that is 5.5 s, with
            // the old tip still there, and at 6.1 s the new one has come.
            RunUntil(at + 0.5f);
            EXPECT_TRUE(fade->TextOut);
            EXPECT_EQ(text->GetText(), shown.back()) << "the old tip stays while it fades";
            RunUntil(at + 1.1f);
            EXPECT_TRUE(fade->TextIn);
            shown.push_back(text->GetText());
        }
        // Covers the border between rounds as well. A, B, C followed by C, A, B would pass the
        // check of each round but show C twice running.
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "change " << i;
        for (size_t round = 0; round < 3; ++round) {
            std::set<std::string> seen(shown.begin() + static_cast<long>(round * n),
                                       shown.begin() + static_cast<long>((round + 1) * n));
            // A set drops duplicates, so n different tips among n shown means that each came
            // exactly once.
            EXPECT_EQ(seen.size(), n) << "round " << round;
        }
    }
}

TEST_F(HelpTest, OneTipOrNoneStaysPut) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        bool dontAnimate;
        const char* shown;
    };
    const Case cases[] = {
        {"one tip, not animated -> shown", {"Only"}, true, "Only"},
        {"one tip, animated -> shown, nothing to change to", {"Only"}, false, "Only"},
        {"no tips -> the text keeps what it had", {}, false, "Loading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        SceneObject* o = Make("Tip");
        auto* text = o->AddComponent<Text>();
        text->SetText("Loading");
        auto* tips = o->AddComponent<game::RandomHelp>();
        tips->texts = c.texts;
        tips->DontAnimateIfSingleObject = c.dontAnimate;
        Step();
        // Past 5 s and 10 s, the times at which two changes would have begun.
        RunUntil(12.0f);
        EXPECT_EQ(text->GetText(), c.shown);
        // With one tip or none there is nothing to change to, so no timer may be left waiting.
        EXPECT_FALSE(tips->IsInvoking());
    }
    // The row without tips is the last one, so its log is still at hand after the loop.
    EXPECT_TRUE(Logged().ContainsFragment("has no tips", LogLevel::Warning));
}

// ---- Key legend ----------------------------------------------------------------------------------

// The panels as the renderer gets them at the end of each frame.
struct DrawnPanels : RuntimeAttachment {
    std::vector<ImmediateGui::Element> elements;
    // Takes a copy when the frame ends, so a test can look at the panels between frames. It holds
    // the latest frame and replaces the one before.
    void EndFrame(Runtime& runtime) override { elements = runtime.Process<ImmediateGui>().Elements(); }
};

TEST_F(HelpTest, KeyLegendShowsUntilHIsPressedOncePerPress) {
    Make("Help")->AddComponent<game::help>();
    auto drawn = std::make_shared<DrawnPanels>();
    Rt().AddAttachment(drawn);
    // Looks for a box with exactly the legend's text. Its place is checked when it is found, so a
    // legend that is drawn in the wrong spot fails here and still counts as drawn.
    auto legendDrawn = [&] {
        for (const auto& e : drawn->elements)
            if (e.kind == ImmediateGui::Kind::Box && e.text == game::help::kLegend) {
                EXPECT_EQ(e.rect, Rect(0.0f, 0.0f, 300.0f, 80.0f));
                return true;
            }
        return false;
    };
    Step();
    EXPECT_TRUE(legendDrawn());
    Input& input = Rt().Process<Input>();
    // A slow frame of several physics steps still flips it once.
    input.PressKey(KeyCode::H);
    // 0.09 s has room for four physics steps of 0.02 s. Flipping once per step would flip an even
    // number of times and leave the legend showing, so its absence means that the press counted
    // once.
    Rt().Frame(0.09f);
    input.ReleaseKey(KeyCode::H);
    EXPECT_FALSE(legendDrawn());
    Step(3);
    EXPECT_FALSE(legendDrawn());
    // The key was released in between, so this is a new press and has to bring the legend back.
    input.PressKey(KeyCode::H);
    Step();
    input.ReleaseKey(KeyCode::H);
    Step();
    EXPECT_TRUE(legendDrawn());
}

}  // namespace

/*
 * Steps show, loop, hide, click and toggle animations of UI views through time and checks
 * callbacks, logs, scale, colour and active state. MakeView builds a panel whose events are set up
 * before it is enabled, AnimEvent supplies short linear events, and a Journal keeps their start
 * and complete lines in one ordered list. Checks made straight after a call see what happens at
 * once; those after RunSeconds or RunFrames see what the tweens did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/animation/UIButtonAnimationEvents.h"
#include "game/ui/animation/UiAnimationTypes.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using namespace game;

namespace {

// Records what each event's callbacks saw, in order.
struct Journal {
    std::vector<std::string> lines;
    // Call this after the event has been assigned, since assigning a whole UIAnimationEvent
    // replaces the enabled flags set here. The listeners keep a pointer to this journal, so it
    // must stay in place for as long as the event can fire.
    void Watch(UIAnimationEvent& e, const std::string& name) {
        e.OnStartEvent.enabled = true;
        e.OnCompleteEvent.enabled = true;
        e.OnStartEvent.Event.AddListener([this, name] { lines.push_back(name + " start"); });
        e.OnCompleteEvent.Event.AddListener([this, name] { lines.push_back(name + " complete"); });
    }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

// Grows the scale from the panel's 1 to 2 at a constant rate, so progress can be read off it. With
// `animated` false no animation is switched on here, and a test can enable just the one it wants.
UIAnimationEvent AnimEvent(bool animated, float seconds = 0.5f) {
    UIAnimationEvent e;
    e.Time = seconds;
    e.easeType = tween::EaseType::linear;
    if (animated) {
        e.Scale.enabled = true;
        e.Scale.Scale = Vector3(2, 2, 2);
    }
    return e;
}

class UIViewAnimationEventsTest : public testing_support::RuntimeFixture {
  protected:
    UIViewAnimationEventsTest() { RegisterUiAnimationTypes(Rt().Types()); }

    // The setup runs inside the template's builder, after the Image and the view are added, so it
    // can change both, and its listeners are in place when the instance is enabled. The state
    // machine test depends on this: it finds "show start" without running a frame. `withRect`
    // false leaves out the RectTransform, which a size animation needs.
    template <class T = UIViewAnimationEvents>
    T* MakeView(const std::function<void(T&, SceneObject&)>& setUp, bool withRect = true) {
        SceneObject* o = ActiveScene().Instantiate(Template("Panel", [&](SceneObject& root) {
            if (withRect) root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
            auto* view = root.AddComponent<T>();
            setUp(*view, root);
        }));
        return o->GetComponent<T>();
    }
};

}  // namespace

// Show, loop and hide, with and without animations, on scaled and unscaled time.
TEST_F(UIViewAnimationEventsTest, ShowLoopHideStateMachine) {
    struct Row {
        const char* what;
        bool animated;
        bool ignoreTimeScale;
        float timeScale;
        float showSeconds;  // unscaled seconds after creation when the show has completed (-1: never)
    };
    const Row rows[] = {
        {"animated, game time -> shows over half a second", true, false, 1.0f, 0.5f},
        {"animated, clock nearly stopped, unscaled -> still half a second", true, true, 0.00001f, 0.5f},
        {"animated, clock nearly stopped, scaled -> the show never ends", true, false, 0.00001f, -1.0f},
        {"nothing animated -> start and complete at once", false, false, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh runtime for each row keeps the log lines and objects of the row before from
        // satisfying its checks. The constructor registered the types with the runtime replaced
        // here, so they are registered again. The time scale is set before the view exists because
        // creating the view already starts the show.
        runtime_ = std::make_unique<Runtime>(testing_support::TestRuntimeOptions());
        RegisterUiAnimationTypes(Rt().Types());
        Rt().Clock().SetTimeScale(row.timeScale);
        Journal journal;
        auto* view = MakeView<UIViewAnimationEvents>([&](UIViewAnimationEvents& v, SceneObject&) {
            v.OnShow = AnimEvent(row.animated);
            v.OnShow.IgnoreTimeScale = row.ignoreTimeScale;
            v.Loop = AnimEvent(row.animated, 0.25f);
            v.Loop.IgnoreTimeScale = row.ignoreTimeScale;
            v.Loop.loopType = tween::LoopType::pingPong;
            v.OnHide = AnimEvent(row.animated, 0.3f);
            v.OnHide.IgnoreTimeScale = row.ignoreTimeScale;
            journal.Watch(v.OnShow, "show");
            journal.Watch(v.Loop, "loop");
            journal.Watch(v.OnHide, "hide");
        });
        SceneObject& o = view->GetObject();
        // Enabling showed it: the authored scale is where the show starts from.
        EXPECT_TRUE(view->Shown);
        EXPECT_TRUE(Logged().Contains(" Show OnEnable"));
        EXPECT_TRUE(Logged().Contains("Shown Shown Shownd"));
        ASSERT_TRUE(journal.Has("show start"));
        // At a time scale of 0.00001 two real seconds are 0.00002 s of game time, far short of the
        // 0.5 s show. The rest of the row needs a finished show, so it is skipped.
        if (row.showSeconds < 0.0f) {
            RunSeconds(2.0f);
            EXPECT_FALSE(journal.Has("show complete"));
            continue;
        }
        // Stops 0.1 s early: 0.4 s of 0.5 s puts the scale at 1.8, above the 1.5 checked. The 0.15
        // s that follow reach 0.55 s, just past the end.
        if (row.showSeconds > 0.0f) {
            RunSeconds(row.showSeconds - 0.1f);
            EXPECT_FALSE(journal.Has("show complete"));
            EXPECT_GT(o.GetTransform().LocalScale().x, 1.5f);
        }
        RunSeconds(0.15f);
        EXPECT_TRUE(journal.Has("show complete"));
        EXPECT_TRUE(journal.Has("loop start"));  // the loop follows the show

        // A second Show while shown does nothing; Hide twice plays the hide once.
        view->Show();
        EXPECT_TRUE(Logged().Contains("Show Show Show True"));
        view->Hide();
        view->Hide();
        EXPECT_EQ(journal.Count("hide start"), 1);
        EXPECT_TRUE(view->DidHide);
        RunSeconds(0.5f);
        EXPECT_EQ(journal.Count("hide complete"), 1);
        EXPECT_FALSE(o.ActiveSelf());
        EXPECT_FALSE(view->Shown);
        // Back to the authored layout for the next show.
        EXPECT_EQ(o.GetTransform().LocalScale(), Vector3::One());
        view->Hide();  // inactive: ignored
        EXPECT_EQ(journal.Count("hide start"), 1);

        // Showing an inactive view: enabling shows it from inside, the outer call starts again.
        view->Show();
        EXPECT_TRUE(o.ActiveSelf());
        EXPECT_TRUE(view->Shown);
        EXPECT_FALSE(view->DidHide);
        // Creating the view gave one start, so two is the least that proves a new show; the lower
        // bound leaves room for a start from enabling as well as one from the outer call.
        EXPECT_GE(journal.Count("show start"), 2);
    }
}

// No frame runs in this test, so both hides must reach inactive inside the Hide call. Show and
// loop are off so that no tween of theirs is running by then.
TEST_F(UIViewAnimationEventsTest, HidesThatCannotTweenStillComplete) {
    // A hide that is off: straight to inactive.
    auto* off = MakeView<UIViewAnimationEvents>([](UIViewAnimationEvents& v, SceneObject&) {
        v.OnShow.enabled = false;
        v.Loop.enabled = false;
        v.OnHide.enabled = false;
    });
    EXPECT_TRUE(Logged().Contains("Start Loop Before"));
    off->Hide();
    EXPECT_TRUE(Logged().Contains("No Animation Enabled"));
    EXPECT_FALSE(off->GetObject().ActiveSelf());

    // A hide whose only animation is a size change, on an object without a rectangle: no tween can
    // start, so it fires and completes at once instead of leaving the view stuck.
    Journal journal;
    auto* sized = MakeView<UIViewAnimationEvents>(
        [&](UIViewAnimationEvents& v, SceneObject&) {
            v.OnShow.enabled = false;
            v.Loop.enabled = false;
            v.OnHide = AnimEvent(false);
            v.OnHide.sizeDelta.enabled = true;
            v.OnHide.sizeDelta.Size = Vector2(10, 10);
            journal.Watch(v.OnHide, "hide");
        },
        false);
    sized->Hide();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"hide start", "hide complete"}));
    EXPECT_FALSE(sized->GetObject().ActiveSelf());
}

// A show with two animations starts two tweens, yet its callbacks must come once. Giving the
// handlers to a single tween does that; were they on both, the journal would hold each line twice.
// DoNothing keeps the view from showing itself when enabled, so the tweens counted are those of
// the explicit Show.
TEST_F(UIViewAnimationEventsTest, TheFirstAnimationStartedCarriesTheHandlers) {
    Journal journal;
    auto* view = MakeView<UIViewAnimationEvents>([&](UIViewAnimationEvents& v, SceneObject& root) {
        root.AddComponent<CanvasGroup>();
        v.StartBehavior = UIViewStartBehavior::DoNothing;
        v.Loop.enabled = false;
        v.OnShow = AnimEvent(false, 0.4f);
        v.OnShow.Fade.enabled = true;
        v.OnShow.Fade.Alpha = 0.0f;
        v.OnShow.Fade.Method = AnimationMethod::From;
        v.OnShow.ColorAnim.enabled = true;
        v.OnShow.ColorAnim.Color = Color(1, 0, 0, 1);
        v.OnShow.Time = 0.4f;
        journal.Watch(v.OnShow, "show");
    });
    RunFrames(1);
    view->Show();
    auto* group = view->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);  // a From fade jumps at once
    ASSERT_EQ(tween::Count(view->GetObject()), 2);
    int withHandlers = 0;
    for (auto* t : view->GetObject().GetComponents<tween::Tween>()) {
        if (t->GetArgs().Has("oncomplete")) {
            ++withHandlers;
            EXPECT_EQ(t->GetKind(), tween::Tween::Kind::Value);
            EXPECT_TRUE(t->GetArgs().Has("onstart"));
        }
    }
    EXPECT_EQ(withHandlers, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"show start", "show complete"}));
    // A From fade runs from the given alpha back to the one the group had, here 0 to 1, while the
    // colour animation ends on its given red.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(view->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
}

// Without a CanvasGroup the fade works on the alpha of the image's colour. It starts at the given
// 0.1 and returns to the authored 0.8, a value a fixed end of 1 would miss. The first check comes
// before any frame, so the jump belongs to Show.
TEST_F(UIViewAnimationEventsTest, AFromFadeOfAnImageJumpsAndComesBack) {
    auto* view = MakeView<UIViewAnimationEvents>([](UIViewAnimationEvents& v, SceneObject& root) {
        root.GetComponent<Image>()->SetColor(Color(1, 1, 1, 0.8f));
        v.StartBehavior = UIViewStartBehavior::DoNothing;
        v.Loop.enabled = false;
        v.OnShow = AnimEvent(false, 0.3f);
        v.OnShow.Fade.enabled = true;
        v.OnShow.Fade.Alpha = 0.1f;
        v.OnShow.Fade.Method = AnimationMethod::From;
    });
    view->Show();
    EXPECT_FLOAT_EQ(view->GetComponent<Image>()->GetColor().a, 0.1f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(view->GetComponent<Image>()->GetColor().a, 0.8f);
}

TEST_F(UIViewAnimationEventsTest, ButtonClicksRestartFromTheAuthoredLayoutAndTogglesAnimateBothWays) {
    Journal journal;
    auto* button = MakeView<UIButtonAnimationEvents>([&](UIButtonAnimationEvents& b, SceneObject& root) {
        root.AddComponent<Button>();
        b.OnShow.enabled = false;
        b.Loop.enabled = false;
        b.OnClick = AnimEvent(true, 1.0f);
        journal.Watch(b.OnClick, "click");
    });
    SceneObject& o = button->GetObject();
    RunFrames(1);
    EXPECT_FALSE(Logged().Contains("Start"));  // a button does not show itself when it starts
    o.GetComponent<Button>()->OnClick().Invoke();
    RunSeconds(0.5f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.5f, 0.05f);
    o.GetComponent<Button>()->OnClick().Invoke();  // mid-animation: back to 1, and again
    EXPECT_EQ(o.GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(tween::Count(o), 1);
    // The second click cuts the first run short, so that run never completes: two starts, one
    // complete. The 1.1 s cover the full second the restarted run needs.
    RunSeconds(1.1f);
    EXPECT_EQ(journal.Count("click start"), 2);
    EXPECT_EQ(journal.Count("click complete"), 1);

    Journal toggled;
    auto* toggleView = MakeView<UIToggleAnimationEvents>([&](UIToggleAnimationEvents& t, SceneObject& root) {
        root.AddComponent<Toggle>();
        t.OnShow.enabled = false;
        t.Loop.enabled = false;
        t.OnValueChange = AnimEvent(true, 0.2f);
        toggled.Watch(t.OnValueChange, "change");
    });
    auto* toggle = toggleView->GetComponent<Toggle>();
    // Flips whatever state the toggle is in, so the test does not rely on its initial value and
    // covers both directions. Waiting 0.3 s lets the 0.2 s animation finish before the next flip.
    toggle->SetIsOn(!toggle->IsOn());
    RunSeconds(0.3f);
    toggle->SetIsOn(!toggle->IsOn());
    RunSeconds(0.3f);
    EXPECT_EQ(toggled.Count("change start"), 2);
    EXPECT_EQ(toggled.Count("change complete"), 2);
}

// HideView: a view that animates out stays until its hide ends but stops taking the pointer at
// once, and takes it again when it is next shown; one that cannot animate goes at once.
TEST_F(UIViewAnimationEventsTest, HideViewLetsTheScreenBelowTakeTapsWhileTheViewAnimatesOut) {
    auto* view = MakeView<UIViewAnimationEvents>([](UIViewAnimationEvents& v, SceneObject& root) {
        root.AddComponent<CanvasGroup>();
        v.OnShow.enabled = false;
        v.Loop.enabled = false;
        v.OnHide = AnimEvent(true, 0.3f);
        v.OnHide.IgnoreTimeScale = true;
    });
    SceneObject& o = view->GetObject();
    Rt().Clock().SetTimeScale(0.0f);  // as behind a finished level: the hide still plays
    HideView(o);
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FALSE(CanvasGroup::BlocksRaycastsFor(o));
    // At 0.1 s the 0.3 s hide is still running. At 60 frames a second the 30 frames below add half
    // a second, enough to finish it.
    RunSeconds(0.1f);
    EXPECT_TRUE(o.ActiveSelf());
    RunFrames(30);
    EXPECT_FALSE(o.ActiveSelf());
    // OnShow is off here, so taking the pointer again cannot depend on a show animation.
    o.SetActive(true);
    EXPECT_TRUE(CanvasGroup::BlocksRaycastsFor(o));
    Rt().Clock().SetTimeScale(1.0f);

    auto* plain = MakeView<UIViewAnimationEvents>([](UIViewAnimationEvents& v, SceneObject&) {
        v.OnShow.enabled = false;
        v.Loop.enabled = false;
        v.OnHide.enabled = false;
    });
    HideView(plain->GetObject());
    EXPECT_FALSE(plain->GetObject().ActiveSelf());
    SceneObject* bare = ActiveScene().CreateObject("Bare");
    HideView(*bare);
    EXPECT_FALSE(bare->ActiveSelf());
}

/*
 * Drives an Animator frame by frame and checks which state it is in and what its clips do to the
 * object. Each test builds a controller of states and transitions, attaches it to an object in the
 * active scene, then alternates between changing inputs and calling RunFrames. Parameter changes
 * show up in the state after a frame has run, so the order of setter, frame and check matters. The
 * second test reaches the same machinery through a Button, which sets the triggers itself.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

namespace {

// The empty path targets the animator's own object. The keys run from 1 at 0 s to the given scale
// at 0.5 s, so with a target of 3 the scale is 2 at 0.25 s.
std::shared_ptr<AnimationClip> ScaleClip(const char* name, float to, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, loop);
    clip->Add("", AnimatedProperty::LocalScaleX, {{0.0f, 1.0f}, {0.5f, to}});
    return clip;
}

class AnimatorTest : public testing_support::RuntimeFixture {};

}  // namespace

TEST_F(AnimatorTest, ParametersDriveTransitionsAndClipsAnimateTheObject) {
    auto controller = std::make_shared<AnimatorController>("Door");
    controller->AddParameter("Open", AnimatorParameterType::Bool)
        .AddParameter("Speed", AnimatorParameterType::Float, 1.0f)
        .AddParameter("Kick", AnimatorParameterType::Trigger);
    int closed = controller->AddState("Closed", nullptr);
    int open = controller->AddState("Opening", ScaleClip("open", 3.0f, false));
    int kicked = controller->AddState("Kicked", nullptr);
    controller->AddTransition(closed, open).conditions.push_back({"Open", AnimatorCondition::Mode::If, 0});
    controller->AddTransition(open, closed).conditions.push_back({"Open", AnimatorCondition::Mode::IfNot, 0});
    controller->AddAnyStateTransition(kicked).conditions.push_back({"Kick", AnimatorCondition::Mode::If, 0});
    // This transition has no condition. With an exit time of 0 the animator can leave Kicked on
    // the frame after it entered.
    auto& back = controller->AddTransition(kicked, closed);
    back.hasExitTime = true;
    back.exitTime = 0.0f;

    SceneObject* o = ActiveScene().CreateObject("Door");
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(controller);
    // The first state added is current as soon as the controller is set, before any frame runs.
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);

    animator->SetBool("Open", true);
    // The frame that takes the transition also advances the new clip by its full 0.25 s, which
    // gives the halfway scale of 2.
    RunFrames(1, 0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Opening");
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    RunFrames(4, 0.25f);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 3.0f, 1e-4f);  // holds the clip's end

    // A trigger is used up by the transition it fires.
    animator->SetTrigger("Kick");
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Kicked");
    EXPECT_FALSE(animator->GetBool("Kick"));
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");  // one change per frame
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Opening");  // Open still holds

    // Disabled: nothing moves. Unknown parameters are a warning.
    animator->SetEnabled(false);
    // The value is stored although the animator is disabled. It takes effect after re-enabling,
    // when Opening goes back to Closed.
    animator->SetBool("Open", false);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Opening");
    animator->SetInteger("Doors", 2);
    EXPECT_TRUE(Logged().Contains("Animator on 'Door': no parameter 'Doors'"));

    // The inverse-kinematics hook runs after each step.
    animator->SetEnabled(true);
    int ik = 0;
    animator->SetIKHook([&ik](Animator&, int layer) { ik += layer == 0 ? 1 : 100; });
    RunFrames(2);
    EXPECT_GE(ik, 2);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
}

TEST_F(AnimatorTest, AButtonWithTheAnimationTransitionSetsItsStateTriggers) {
    auto controller = std::make_shared<AnimatorController>("ButtonStates");
    controller->AddTriggeredState("Normal", ScaleClip("normal", 1.0f, false))
        .AddTriggeredState("Highlited", ScaleClip("hover", 1.1f, false))
        .AddTriggeredState("Pressed", ScaleClip("press", 0.9f, false))
        .AddTriggeredState("Disabled", nullptr);
    SceneObject* o = ActiveScene().CreateObject("Play");
    o->AddComponent<RectTransform>();
    o->AddComponent<Image>();
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(controller);
    auto* button = o->AddComponent<Button>();
    AnimationTriggers names;
    // The trigger name must match the controller's spelling exactly. The other names keep their
    // defaults, which the controller's states already use.
    names.highlightedTrigger = "Highlited";
    button->SetAnimationTriggers(names);
    // Nothing passes the animator to the button here; they are linked only by sitting on the same
    // object.
    button->SetTransition(Selectable::Transition::Animation);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
    button->SetInteractable(false);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Disabled");
    button->SetInteractable(true);
    RunFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Normal");
}

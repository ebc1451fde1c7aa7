/*
 * Drives button, toggle, image and immediate-mode controls from code, without a pointer. Retained
 * controls answer at once through return values and listeners. The immediate-mode panel is redrawn
 * by its OnGUI in each frame, so a queued click counts only after the next RunFrames.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Toggle.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;

class ControlsTest : public testing_support::RuntimeFixture {};

TEST_F(ControlsTest, ButtonsClickOnlyWhenInteractable) {
    SceneObject* panel = ActiveScene().CreateObject("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    SceneObject* o = ActiveScene().CreateObject("Start", &panel->GetTransform());
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    // Click reports whether the press was accepted. Four of the five calls here should be, or are,
    // refused or accepted on state alone, and the final count of 1 shows that a refused call never
    // reaches the listener.
    EXPECT_TRUE(button->Click());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    group->SetInteractable(false);  // a blocking group above it
    EXPECT_FALSE(button->Click());
    group->SetInteractable(true);
    o->SetActive(false);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, TogglesNotifyChangesAndValuesAreClamped) {
    auto* toggle = ActiveScene().CreateObject("Sound")->AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle->OnValueChanged().AddListener([&](bool on) { seen.push_back(on); });
    toggle->SetIsOn(true);  // no change, no call
    toggle->Click();
    // The false argument changes the value without notifying, so the log holds just the false from
    // Click while the toggle ends up on.
    toggle->SetIsOn(true, false);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    EXPECT_TRUE(toggle->IsOn());

    auto* image = ActiveScene().CreateObject("Bar")->AddComponent<Image>();
    image->SetFillAmount(1.4f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-0.2f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

namespace {
class Panel : public Behaviour {
public:
    int saves = 0;
    void OnGUI() override {
        auto& gui = GetRuntime().Process<ImmediateGui>();
        gui.Label(Rect(10, 10, 100, 20), "Status");
        // Button both draws the control and returns true in the pass that uses up a click inside
        // its rectangle.
        if (gui.Button(Rect(10, 80, 100, 20), "Save")) ++saves;
    }
};
}  // namespace

TEST_F(ControlsTest, ImmediateGuiButtonsAnswerClicksInsideThem) {
    Panel* panel = ActiveScene().CreateObject("Dev")->AddComponent<Panel>();
    auto& gui = Rt().Process<ImmediateGui>();
    RunFrames(1);
    // Between frames (where a screenshot is taken) the pass of the frame that ended is what shows.
    ASSERT_EQ(gui.Elements().size(), 2u);
    // Save spans x 10 to 110 and y 80 to 100, so (15, 85) is inside and x 200 is past its right
    // edge.
    gui.QueueClick(Vector2(15, 85));      // inside Save
    gui.QueueClick(Vector2(200, 85));     // outside
    RunFrames(1);
    EXPECT_EQ(panel->saves, 1);
    RunFrames(1);
    EXPECT_EQ(panel->saves, 1);  // a click is used once
    // ClickButton finds the button by its label and returns false for an unknown one; the save is
    // counted by the frame run afterwards.
    EXPECT_TRUE(gui.ClickButton("Save"));
    EXPECT_FALSE(gui.ClickButton("Load"));
    RunFrames(1);
    EXPECT_EQ(panel->saves, 2);

    // A panel that stops drawing leaves nothing behind after its frame.
    panel->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(gui.Elements().empty());
}

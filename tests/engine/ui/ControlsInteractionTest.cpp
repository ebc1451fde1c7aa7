/*
 * Builds small canvases with real controls and drives them with pointer events at screen
 * positions, then checks value, geometry and look. Listeners append to local vectors, so a case
 * can check which notifications came and in what order, not just the final value. Where a look
 * fades or an object appears or goes away, the case first lets frames or seconds pass. Screen y
 * grows upward, and the expected numbers follow from the rectangles given at setup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

// Adds a builder for grouped toggles to the shared UI fixture.
class ControlsInteractionTest : public ui_test::UiFixture {
  protected:
    // Builds a clickable image with a check mark child as the toggle's graphic. The listener keeps
    // the `changes` pointer, so the vector must outlive any change of the toggle.
    Toggle* AddToggle(SceneObject* parent, const std::string& name, const Rect& r, ToggleGroup* group,
                      std::vector<std::string>* changes) {
        SceneObject* o = Element(parent, name, r);
        o->AddComponent<Image>();
        auto* toggle = o->AddComponent<Toggle>();
        SceneObject* check = Element(o, "Checkmark", Rect(0, 0, r.width, r.height));
        toggle->SetGraphic(check->AddComponent<Image>());
        // Switched off before joining the group and before the listener exists, so every toggle
        // starts off and this setup step is not recorded.
        toggle->SetIsOn(false);
        toggle->SetGroup(group);
        // The name is captured by value because the listener outlives this call's reference
        // parameter.
        toggle->OnValueChanged().AddListener(
            [changes, name](bool on) { changes->push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(ControlsInteractionTest, ATogglesGroupKeepsExactlyOneOn) {
    SceneObject* canvas = MakeCanvas();
    auto* group = Element(canvas, "Quality", Rect(0, 0, 400, 50))->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    Toggle* low = AddToggle(canvas, "Low", Rect(0, 0, 100, 50), group, &changes);
    Toggle* mid = AddToggle(canvas, "Mid", Rect(100, 0, 100, 50), group, &changes);
    Toggle* high = AddToggle(canvas, "High", Rect(200, 0, 100, 50), group, &changes);
    RunFrames(1);  // the group's Start switches one on
    EXPECT_TRUE(low->IsOn());
    // Drops whatever the start recorded, so the next check sees only the click.
    changes.clear();

    Events().Click(CentreOf(&mid->GetObject()));
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"Low off", "Mid on"}));
    EXPECT_FALSE(low->IsOn());
    EXPECT_TRUE(mid->IsOn());
    EXPECT_FALSE(high->IsOn());
    // Long enough for the check mark's fade to finish, so the tint's alpha can be compared with
    // its end value.
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(mid->GetGraphic()->CurrentTint().a, 1.0f);  // the check mark faded in
    EXPECT_FLOAT_EQ(low->GetGraphic()->CurrentTint().a, 0.0f);

    changes.clear();
    Events().Click(CentreOf(&mid->GetObject()));  // the last one on stays on
    EXPECT_TRUE(mid->IsOn());
    EXPECT_TRUE(changes.empty());

    // The same click that was refused above now works, which leaves the group with nothing on.
    group->SetAllowSwitchOff(true);
    Events().Click(CentreOf(&mid->GetObject()));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Mid off"}));
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(mid->GetGraphic()->CurrentTint().a, 0.0f);  // the check mark faded out
}

TEST_F(ControlsInteractionTest, ASliderFollowsThePointerAlongItsArea) {
    // The track is 200 px wide from x = 100 and the range is 0 to 10, so one whole step is 20 px.
    SceneObject* canvas = MakeCanvas();
    SceneObject* root = Element(canvas, "Volume", Rect(100, 100, 200, 20));
    root->AddComponent<Image>();  // the background takes the presses
    auto* slider = root->AddComponent<Slider>();
    SceneObject* fillArea = Element(root, "Fill Area", Rect(0, 0, 200, 20));
    SceneObject* fill = Element(fillArea, "Fill", Rect(0, 0, 0, 0));
    fill->AddComponent<Image>();
    SceneObject* handleArea = Element(root, "Handle Slide Area", Rect(0, 0, 200, 20));
    SceneObject* handle = Element(handleArea, "Handle", Rect(0, 0, 10, 0));
    // With a centred pivot the handle's middle, not its edge, marks the value.
    handle->GetComponent<RectTransform>()->SetPivot(Vector2(0.5f, 0.5f));
    handle->AddComponent<Image>();
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    slider->SetHandleRect(handle->GetComponent<RectTransform>());
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> seen;
    slider->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });

    // 61 px along the track is 61 / 200 * 10 = 3.05, rounded to 3.
    Events().PointerDown(Vector2(161, 110));  // on the track: the value jumps there
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    // 159 px gives 7.95, rounded to 8. The pointer's y of 140 lies above the bar, which ends at
    // 120, but a horizontal slider follows only x.
    Events().PointerMove(Vector2(259, 140));  // dragging from the first pixel, off the bar vertically
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // Past the end of the track the value is clamped to 10. Releasing at the same spot adds no
    // further notification.
    Events().PointerMove(Vector2(500, 110));
    Events().PointerUp(Vector2(500, 110));
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));
    // At the maximum the fill covers its whole area.
    EXPECT_EQ(RectTransform::ScreenRectOf(*fill), Rect(100, 100, 200, 20));

    slider->SetValue(5);
    Rect handleRect = RectTransform::ScreenRectOf(*handle);
    // Half of the range puts the handle's centre at 100 + 200 / 2 = 200.
    EXPECT_FLOAT_EQ(handleRect.Center().x, 200);
    // Grabbing the handle off its centre does not make it jump.
    Events().PointerDown(Vector2(203, 110));
    EXPECT_FLOAT_EQ(slider->Value(), 5);
    // The pointer moves 20 px from where it grabbed the handle, which is one step: 5 becomes 6.
    Events().PointerMove(Vector2(223, 110));
    Events().PointerUp(Vector2(223, 110));
    EXPECT_FLOAT_EQ(slider->Value(), 6);

    slider->SetDirection(Slider::Direction::RightToLeft);
    // 20 px from the left edge is a tenth of the track; counted from the right it is nine tenths,
    // so 9.
    Events().Click(Vector2(120, 110));
    EXPECT_FLOAT_EQ(slider->Value(), 9);
    slider->SetInteractable(false);
    // This point is near the low end of the reversed track, so a slider that still reacted would
    // clearly leave 9.
    Events().Click(Vector2(290, 110));
    EXPECT_FLOAT_EQ(slider->Value(), 9);
}

TEST_F(ControlsInteractionTest, AScrollbarPagesOnItsTrackAndDragsByItsHandle) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* bar = Element(canvas, "Bar", Rect(100, 100, 200, 20));
    bar->AddComponent<Image>();
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    SceneObject* area = Element(bar, "Sliding Area", Rect(0, 0, 200, 20));
    SceneObject* handle = Element(area, "Handle", Rect(0, 0, 0, 0));
    handle->AddComponent<Image>();
    scrollbar->SetHandleRect(handle->GetComponent<RectTransform>());
    // A size of 0.25 makes the handle 50 of the 200 px and leaves 150 px of travel. At value 0 it
    // sits at the left end.
    scrollbar->SetSize(0.25f);
    EXPECT_EQ(RectTransform::ScreenRectOf(*handle), Rect(100, 100, 50, 20));

    Events().Click(Vector2(250, 110));  // beside the handle: one page toward the pointer
    EXPECT_FLOAT_EQ(scrollbar->Value(), 0.25f);
    // The press lands on the handle, so it starts a drag and not another page. The drag adds 75 /
    // 150 = 0.5 to the 0.25 already there.
    Events().PointerDown(Vector2(150, 110));  // on the handle (now at 137.5 .. 187.5)
    Events().PointerMove(Vector2(225, 110));  // 75 of 150 px of travel
    Events().PointerUp(Vector2(225, 110));
    EXPECT_NEAR(scrollbar->Value(), 0.75f, 1e-4f);
    // Three steps allow 0, 0.5 and 1. The current value moves to an allowed one at once, without
    // waiting for input: 0.75 goes to 1.
    scrollbar->SetNumberOfSteps(3);
    EXPECT_FLOAT_EQ(scrollbar->Value(), 1.0f);
}

TEST_F(ControlsInteractionTest, ButtonsFadeTheirTintBetweenStates) {
    SceneObject* canvas = MakeCanvas();
    Button* button = AddButton(canvas, "Play", Rect(100, 100, 200, 50), nullptr);
    Graphic* target = button->TargetGraphic();
    // The checks below read the tint from this graphic, so the case stops if the button tints
    // something else.
    ASSERT_EQ(target, button->GetComponent<Image>());
    const ColorBlock& colors = button->Colors();
    EXPECT_EQ(target->CurrentTint(), colors.normalColor);

    Events().PointerDown(Vector2(200, 125));
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    // Half of the fade time should leave the tint about midway between the normal and pressed
    // colours.
    RunSeconds(colors.fadeDuration * 0.5f, colors.fadeDuration * 0.5f);
    Color halfway = Color::Lerp(colors.normalColor, colors.pressedColor, 0.5f);
    EXPECT_NEAR(target->CurrentTint().r, halfway.r, 0.02f);
    // More than the remaining half passes, so the fade is over and the tint can be compared
    // exactly.
    RunSeconds(colors.fadeDuration);
    EXPECT_EQ(target->CurrentTint(), colors.pressedColor);
    Events().PointerUp(Vector2(200, 125));
    // Releasing leaves the button selected, not back in its normal state.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);

    button->SetInteractable(false);  // at once to the disabled look's fade, and out of the selection
    EXPECT_EQ(Events().CurrentSelectedGameObject(), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(target->CurrentTint(), colors.disabledColor);
    EXPECT_EQ(target->GetColor(), Color::White());  // the tint never touches the colour

    button->SetInteractable(true);
    SpriteState sprites;
    sprites.pressedSprite = "ButtonPressed";
    // With sprite swapping the press shows up as an override on the image, and it lasts only as
    // long as the press.
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetSpriteState(sprites);
    Events().PointerDown(Vector2(200, 125));
    EXPECT_EQ(button->GetImage()->OverrideSprite(), "ButtonPressed");
    Events().PointerUp(Vector2(200, 125));
    EXPECT_EQ(button->GetImage()->OverrideSprite(), "");
}

TEST_F(ControlsInteractionTest, ADropdownOpensAListOverEverythingAndPicksAnOption) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = Element(canvas, "Language", Rect(100, 400, 200, 30));
    o->AddComponent<Image>();
    auto* dropdown = o->AddComponent<Dropdown>();
    auto* caption = Element(o, "Label", Rect(0, 0, 200, 30))->AddComponent<Text>();
    // The label covers the whole dropdown, so it must not take the click meant for the control
    // beneath it.
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"English", "Deutsch", "Français"});
    EXPECT_EQ(caption->GetText(), "English");
    std::vector<int> picked;
    dropdown->OnValueChanged().AddListener([&](int v) { picked.push_back(v); });
    // Something on a higher canvas over where the list opens.
    AddButton(MakeCanvas("Hud", 10), "Cover", Rect(0, 0, 800, 390), nullptr);

    EXPECT_TRUE(Events().Click(CentreOf(o)));
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* item = Rt().Find("Item 1: Deutsch");
    ASSERT_NE(item, nullptr);
    // Rows are 30 px high with a 2 px margin: below the dropdown's bottom edge at 400 the first
    // item takes 368 to 398 and the second 338 to 368.
    EXPECT_EQ(RectTransform::ScreenRectOf(*item), Rect(102, 338, 196, 30));  // right below the dropdown
    EXPECT_TRUE(Events().ClickObject("Item 1: Deutsch"));
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(caption->GetText(), "Deutsch");
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_FALSE(dropdown->IsExpanded());

    // A click beside the open list only closes it.
    Events().Click(CentreOf(o));
    RunFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    // This point is outside the dropdown, its list and the cover button.
    Events().Click(Vector2(700, 580));
    RunFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Rt().Find("Dropdown List"), nullptr);
    // Closing without a choice sends no notification, so the earlier pick is still the only entry.
    EXPECT_EQ(picked, std::vector<int>{1});
}

TEST_F(ControlsInteractionTest, AScrollViewMovesItsContentWithinBounds) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* view = Element(canvas, "View", Rect(100, 100, 200, 200));
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Without inertia the content stops on release, which makes the positions below exact.
    scroll->SetInertia(false);
    scroll->SetScrollSensitivity(20);
    // The content is 600 px high in a 200 px view, so it can travel 400 px: y runs from -400, with
    // the tops aligned, to 0, with the bottoms aligned. The normalized position runs the other
    // way, from 1 to 0.
    SceneObject* content = Element(view, "Content", Rect(0, -400, 200, 600));
    auto* contentRect = content->GetComponent<RectTransform>();
    scroll->SetContent(contentRect);
    std::vector<Vector2> positions;
    scroll->OnValueChanged().AddListener([&](Vector2 p) { positions.push_back(p); });
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1.0f, 1e-4f);  // showing the top

    // Three notches at a sensitivity of 20 move the content by 60 px, from -400 to -340.
    Events().Scroll(Vector2(200, 200), Vector2(0, -3));  // toward the player: further down the list
    EXPECT_NEAR(contentRect->AnchoredPosition().y, -340, 1e-3f);
    Events().PointerDown(Vector2(200, 150));
    Events().PointerMove(Vector2(200, 170));
    // The pointer travels 550 px in all, but only 340 px are left, so clamping stops the content
    // at 0.
    Events().PointerMove(Vector2(200, 700));  // far past the end
    Events().PointerUp(Vector2(200, 700));
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 0, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(contentRect->AnchoredPosition().x, 0, 1e-3f);  // the horizontal axis is clamped too

    // Half of the 400 px range is -200. Setting the position from code notifies listeners too, as
    // the last recorded entry shows.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, -200, 1e-3f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, 0.5f, 1e-4f);
}

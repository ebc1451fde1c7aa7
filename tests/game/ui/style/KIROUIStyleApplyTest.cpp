/*
 * Checks how style records reach the controls of a scene. Each test fills the lists of a style
 * installed as the runtime's current one, builds an object whose callback adds controls and calls
 * StyleControl with a kind and an index, then reads the controls back. Styling thus happens while
 * the object is being built, before any frame; running a frame afterwards puts the object in play,
 * where sounds are hooked to events and styling no longer has an effect. Sync flags in a record
 * decide which settings are copied, and warnings in the log tell why a control was left alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/style/KIROUIStyle.h"
#include "game/ui/style/KIROUIStyleApply.h"
#include "game/ui/style/UiStyleTypes.h"
#include "packages/uifx/TrueShadow.h"
#include "packages/uifx/UIGradient.h"
#include "packages/uifx/UIShiny.h"
#include "tests/runtime/RuntimeFixture.h"

using namespace engine;
using game::KIROUIStyleApply;
using game::UIComponentType;

namespace {

// Gives each test an empty style and a way to build styled objects. The lists are filled before
// Build is called, because StyleControl reads them during the build.
class KIROUIStyleApplyTest : public testing_support::RuntimeFixture {
  protected:
    KIROUIStyleApplyTest() {
        // The styling component's types are made known to the runtime before anything is built
        // with them.
        game::RegisterUiStyleTypes(Rt().Types());
        style_ = std::make_shared<game::KIROUIStyle>(Rt(), "Test");
        game::KIROUIStyle::SetInstance(Rt(), style_);
    }

    // Builds one object as a scene builder would, styling it before any Awake.
    SceneObject* Build(const std::function<void(SceneObject&)>& fn) {
        return ActiveScene().Instantiate(Template("Control", [fn](SceneObject& root) {
            // Comes before the callback, so the callback can already reach the rectangle; one test
            // sets its size there.
            root.AddComponent<RectTransform>();
            fn(root);
        }));
    }

    // The same object the runtime holds as its current style, so changes to its lists are seen by
    // the next Build without installing it again.
    std::shared_ptr<game::KIROUIStyle> style_;
};

}  // namespace

// Text records copied at build, with and without their sync flags.
TEST_F(KIROUIStyleApplyTest, TextRecordsAreCopiedWhereTheirFlagsSaySo) {
    // One case: edit changes the record in the style before the build, and check reads the
    // finished control after it.
    struct Row {
        const char* what;
        std::function<void(game::KIROUIStyleComponentText&)> edit;
        std::function<void(const Text&)> check;
    };
    const Color red(1, 0, 0, 1);
    const Row rows[] = {
        {"all flags on -> every setting copied",
         [&](auto& r) {
             r.color = red;
             r.FontSize = 40;
             // The record keeps style and alignment as plain numbers. The checks below pin the
             // mapping: 1 becomes Bold and 4 becomes MiddleCenter.
             r.fontStyle = 1;
             r.Alignment = 4;
             r.BestFit = true;
             r.MinSize = 12;
             r.MaxSize = 60;
             r.RayCastTarget = false;
         },
         [&](const Text& t) {
             EXPECT_EQ(t.GetColor(), red);
             EXPECT_EQ(t.FontSize(), 40);
             EXPECT_EQ(t.Style(), FontStyle::Bold);
             EXPECT_EQ(t.Alignment(), TextAnchor::MiddleCenter);
             EXPECT_TRUE(t.ResizeTextForBestFit());
             EXPECT_EQ(t.ResizeTextMinSize(), 12);
             EXPECT_EQ(t.ResizeTextMaxSize(), 60);
             EXPECT_FALSE(t.RaycastTarget());
         }},
        {"colour and size flags off -> the control keeps its own",
         [&](auto& r) {
             r.color = red;
             r.color_sync = false;
             r.FontSize = 40;
             r.FontSize_sync = false;
             // The flag of this setting is left on, so the new spacing must arrive even though
             // colour and size are held back. Each flag works for its own setting.
             r.lineSpacing = 2.0f;
         },
         [&](const Text& t) {
             EXPECT_EQ(t.GetColor(), Color(0, 0, 1, 1));
             EXPECT_EQ(t.FontSize(), 20);
             EXPECT_FLOAT_EQ(t.LineSpacing(), 2.0f);
         }},
        {"best-fit flag off -> neither the switch nor the two sizes",
         [&](auto& r) {
             r.BestFit = true;
             r.BestFit_sync = false;
             // The two sizes are governed by the best-fit flag. With it off, the 3 is ignored and
             // the control keeps its minimum of 10.
             r.MinSize = 3;
         },
         [&](const Text& t) {
             EXPECT_FALSE(t.ResizeTextForBestFit());
             EXPECT_EQ(t.ResizeTextMinSize(), 10);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The style is shared by all rows, so the list is rebuilt each time; edits of an earlier
        // row would otherwise leak into the next.
        style_->TextStyles.clear();
        style_->TextStyles.emplace_back("Other");
        style_->TextStyles.emplace_back("Chosen");
        // The chosen record sits at index 1 behind an unedited one, so an index that was ignored
        // or off by one would show in the checks.
        row.edit(style_->TextStyles[1]);
        SceneObject* o = Build([](SceneObject& root) {
            auto* t = root.AddComponent<Text>();
            // The control gets blue and size 20 of its own before it is styled. Both differ from
            // the red and 40 in the records, which makes a value that was kept distinct from one
            // that was copied.
            t->SetColor(Color(0, 0, 1, 1));
            t->SetFontSize(20);
            game::StyleControl(root, UIComponentType::Text, 1);
        });
        row.check(*o->GetComponent<Text>());
        // The component also lists the names of the kind's records in list order, not just the
        // name of the chosen one.
        EXPECT_EQ(o->GetComponent<KIROUIStyleApply>()->selectedStyleNames,
                  (std::vector<std::string>{"Other", "Chosen"}));
    }
}

TEST_F(KIROUIStyleApplyTest, ImageRecordsAddAndRemoveTheirEffects) {
    // Switches on each effect with at least one setting away from its default, where the check
    // needs it, so that an effect added but never configured is noticed.
    game::KIROUIStyleComponentImage record("Badge");
    record.sourceImage = "UI/Badge";
    record.type = 1;
    record.fillAmount = 0.5f;
    record.OutlineEffect.enabled = true;
    record.ShadowEffect.enabled = true;
    record.ShadowEffect.EffectDistance = Vector2(0, -4);
    record.TrueShadow.enabled = true;
    record.TrueShadow.ShadowType = game::TrueShadowType::InnerShadow;
    record.TrueShadow.Size = 12;
    record.GradientEffect.enabled = true;
    record.GradientEffect.m_Direction = 1;
    record.GradientEffect.m_Color2 = Color(1, 0, 0, 1);
    record.ShinyEffect.enabled = true;
    record.ShinyEffect.m_Duration = 3.0f;
    // The second record has no effect switched on and serves below to take effects away.
    style_->ImageStyles = {record, game::KIROUIStyleComponentImage("Plain")};

    SceneObject* styled = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        game::StyleControl(root, UIComponentType::Image, 0);
    });
    auto* image = styled->GetComponent<Image>();
    EXPECT_EQ(image->Sprite(), "UI/Badge");
    // The numeric type 1 in the record stands for Sliced, just as direction 1 further down becomes
    // Vertical.
    EXPECT_EQ(image->Type(), ImageType::Sliced);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    ASSERT_NE(styled->GetComponent<Outline>(), nullptr);
    auto shadows = styled->GetComponents<Shadow>();  // the outline and the plain shadow
    // The count is asserted before index 1 is read. An outline is itself found as a Shadow, and it
    // comes first, so the plain shadow is the second entry.
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[1]->EffectDistance(), Vector2(0, -4));
    ASSERT_NE(styled->GetComponent<uifx::TrueShadow>(), nullptr);
    // The record's InnerShadow type becomes a plain switch on the component: Inset is true.
    EXPECT_TRUE(styled->GetComponent<uifx::TrueShadow>()->Inset);
    EXPECT_FLOAT_EQ(styled->GetComponent<uifx::TrueShadow>()->Size, 12.0f);
    ASSERT_NE(styled->GetComponent<uifx::UIGradient>(), nullptr);
    EXPECT_EQ(styled->GetComponent<uifx::UIGradient>()->m_Direction, uifx::UIGradient::Direction::Vertical);
    ASSERT_NE(styled->GetComponent<uifx::UIShiny>(), nullptr);
    EXPECT_FLOAT_EQ(styled->GetComponent<uifx::UIShiny>()->m_Duration, 3.0f);

    // Re-styled with a record whose effects are off: they go, the plain shadow and outline apart.
    SceneObject* plain = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        // Effects are put on by hand before styling, so their absence afterwards proves that they
        // were removed and not simply never added.
        root.AddComponent<Outline>();
        root.AddComponent<Shadow>();
        root.AddComponent<uifx::UIGradient>();
        game::StyleControl(root, UIComponentType::Image, 1);
    });
    EXPECT_EQ(plain->GetComponent<Outline>(), nullptr);
    EXPECT_TRUE(plain->GetComponents<Shadow>().empty());
    EXPECT_EQ(plain->GetComponent<uifx::UIGradient>(), nullptr);
    EXPECT_EQ(plain->GetComponent<Image>()->GetColor(), Color::White());
}

TEST_F(KIROUIStyleApplyTest, SelectablesTakeTransitionAnimatorAndSound) {
    auto controller = std::make_shared<AnimatorController>("Press");
    controller->AddTriggeredState("Normal", nullptr).AddTriggeredState("Pressed", nullptr);
    // A record names its animator controller by text, so the controller must be in the library
    // before a button with that record is built.
    AnimatorControllerLibrary::Of(Rt()).Register(controller);

    game::KIROUIStyleComponentButton tint("Tint");
    tint.colorBlock.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    // A sprite in a record with colour tint: it is copied all the same, since the sprite state
    // doesn't depend on the transition in use.
    tint.PressedSprite = "Pressed";
    tint.Sound.eventSoundSource.enabled = true;
    tint.Sound.eventSoundSource.Volume = 0.25f;
    game::KIROUIStyleComponentButton animated("Animated");
    // Transition 3 asks for Animation, and update mode 2 for UnscaledTime. The controller and the
    // mode arrive on the animator that styling adds.
    animated.transition = 3;
    animated.Animtor.controller = "Press";
    animated.Animtor.UpdateMode = 2;
    game::KIROUIStyleComponentButton unsynced("Unsynced");
    unsynced.transition_sync = false;
    // A value that would be visible if it were copied: the flag is off, so the button built with
    // this record must keep its SpriteSwap.
    unsynced.transition = 0;
    unsynced.Sound.eventSoundSource.enabled = true;
    style_->ButtonStyles = {tint, animated, unsynced};

    // Colour tint: an animator left from an earlier Animation style goes; the selected colour stays.
    SceneObject* a = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        auto* button = root.AddComponent<Button>();
        ColorBlock colors;
        // Green is the control's own selected colour. The record carries another one, so finding
        // green afterwards shows that this one colour is left out of the copy while the pressed
        // colour is taken over.
        colors.selectedColor = Color(0, 1, 0, 1);
        button->SetColors(colors);
        root.AddComponent<Animator>();
        game::StyleControl(root, UIComponentType::Button, 0);
    });
    auto* button = a->GetComponent<Button>();
    EXPECT_EQ(button->GetTransition(), Selectable::Transition::ColorTint);
    EXPECT_EQ(button->Colors().pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(button->Colors().selectedColor, Color(0, 1, 0, 1));
    EXPECT_EQ(button->GetSpriteState().pressedSprite, "Pressed");
    EXPECT_EQ(button->GetAnimationTriggers().highlightedTrigger, "Highlited");
    EXPECT_EQ(a->GetComponent<Animator>(), nullptr);
    // The first application made the source, the second configured it.
    EXPECT_TRUE(Logged().Contains("Source 1 Init"));
    EXPECT_TRUE(Logged().Contains("Call Task On Click After Button Pressed"));
    auto* apply = a->GetComponent<KIROUIStyleApply>();
    ASSERT_TRUE(apply->Source1);
    EXPECT_FLOAT_EQ(apply->Source1->Volume(), 0.25f);
    EXPECT_FALSE(apply->Source1->PlayOnAwake());

    // In play the sound is hooked to the click; re-applying does nothing.
    RunFrames(1);
    // Invokes the event directly. The log line must come exactly once, so styling twice during the
    // build must not leave two handlers on the click.
    button->OnClick().Invoke();
    EXPECT_EQ(Logged().Count("You have clicked the button!"), 1);
    // Index 1 is the animated record. If it were applied now, the transition would turn to
    // Animation, so ColorTint shows that the call had no effect in play.
    apply->selectedStyleIndex = 1;
    apply->ApplyUIStyle();
    EXPECT_EQ(button->GetTransition(), Selectable::Transition::ColorTint);

    SceneObject* b = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        root.AddComponent<Button>();
        game::StyleControl(root, UIComponentType::Button, 1);
    });
    auto* animator = b->GetComponent<Animator>();
    // The builder adds no animator here, so this one was made by styling.
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->Controller(), controller);
    EXPECT_EQ(animator->UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_EQ(b->GetComponent<Button>()->GetTransition(), Selectable::Transition::Animation);

    // Transition flag off: the transition stays, the sound is still applied.
    SceneObject* c = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        root.AddComponent<Button>()->SetTransition(Selectable::Transition::SpriteSwap);
        game::StyleControl(root, UIComponentType::Button, 2);
    });
    EXPECT_EQ(c->GetComponent<Button>()->GetTransition(), Selectable::Transition::SpriteSwap);
    EXPECT_TRUE(c->GetComponent<KIROUIStyleApply>()->Source1);
}

TEST_F(KIROUIStyleApplyTest, TogglesPlayTheirSoundBothWaysAndDropdownsKeepAuthoredOptionsWhenAsked) {
    game::KIROUIStyleComponentToggle toggleRecord("Switch");
    toggleRecord.Sound.eventSoundSource.enabled = true;
    // 0 stands for None and has to reach the toggle as that transition.
    toggleRecord.toggleTransition = 0;
    style_->ToggleStyles = {toggleRecord};
    SceneObject* t = Build([](SceneObject& root) {
        root.AddComponent<Image>();
        root.AddComponent<Toggle>();
        game::StyleControl(root, UIComponentType::Toggle, 0);
    });
    RunFrames(1);
    auto* toggle = t->GetComponent<Toggle>();
    EXPECT_EQ(toggle->GetToggleTransition(), Toggle::ToggleTransition::None);
    // Two inversions take the toggle through both directions, whichever state it starts in, and
    // each must log one line.
    toggle->SetIsOn(!toggle->IsOn());
    toggle->SetIsOn(!toggle->IsOn());
    EXPECT_EQ(Logged().Count("You have clicked the button!"), 2);

    game::KIROUIStyleComponentDropDown replace("Replace");
    // The third and last of the record's three default options. The options have to be in place
    // before the value, or index 2 would be judged against another list.
    replace.value = 2;
    game::KIROUIStyleComponentDropDown keep("Keep");
    // Just the list is held back. The value is still copied, so the dropdown ends with its own
    // four options and the second of them chosen.
    keep.optionsList_sync = false;
    keep.value = 1;
    style_->DropDownStyles = {replace, keep};
    auto build = [&](int index) {
        return Build([index](SceneObject& root) {
            root.AddComponent<Image>();
            // Four options against the record's three, so the size alone tells which list the
            // dropdown ended up with.
            root.AddComponent<Dropdown>()->AddOptions({"Red", "Green", "Blue", "White"});
            game::StyleControl(root, UIComponentType::DropDown, index);
        })->GetComponent<Dropdown>();
    };
    Dropdown* replaced = build(0);
    ASSERT_EQ(replaced->Options().size(), 3u);
    EXPECT_EQ(replaced->Options()[0].text, "Option A");
    EXPECT_EQ(replaced->Value(), 2);
    Dropdown* kept = build(1);
    ASSERT_EQ(kept->Options().size(), 4u);
    EXPECT_EQ(kept->Options()[3].text, "White");
    EXPECT_EQ(kept->Value(), 1);
}

TEST_F(KIROUIStyleApplyTest, BadIndicesAndMissingControlsAreSkippedWithAWarning) {
    style_->SliderStyles = {game::KIROUIStyleComponentSlider("Only")};
    // Both numbers lie above the slider's default maximum of 1, so it is easy to see whether the
    // record was applied.
    style_->SliderStyles[0].MaxValue = 10;
    style_->SliderStyles[0].value = 7;
    style_->RectTransformStyles = {game::KIROUIStyleComponentRectTransform("Untouched")};
    SceneObject* past = Build([](SceneObject& root) {
        root.AddComponent<Slider>();
        // With one record in the list, index 1 is the first one past the end. The slider keeps its
        // maximum of 1.
        game::StyleControl(root, UIComponentType::Slider, 1);
    });
    EXPECT_FLOAT_EQ(past->GetComponent<Slider>()->MaxValue(), 1.0f);
    EXPECT_TRUE(Logged().Contains("KIROUIStyleApply on 'Control(Clone)': no Slider style 1 (the style has 1); not styled"));
    // This object has no slider either, yet the warning is about the index: the index is checked
    // before the control is looked for.
    Build([](SceneObject& root) { game::StyleControl(root, UIComponentType::Slider, -1); });
    EXPECT_TRUE(Logged().Contains("KIROUIStyleApply on 'Control(Clone)': no Slider style -1 (the style has 1); not styled"));
    Build([](SceneObject& root) { game::StyleControl(root, UIComponentType::Slider, 0); });
    EXPECT_TRUE(Logged().Contains("KIROUIStyleApply on 'Control(Clone)': no Slider on the object; not styled"));
    // The range comes before the value, so a value in the new range is kept.
    SceneObject* ok = Build([](SceneObject& root) {
        root.AddComponent<Slider>();
        game::StyleControl(root, UIComponentType::Slider, 0);
    });
    // With the old maximum of 1 still in force, 7 would have been cut to 1.
    EXPECT_FLOAT_EQ(ok->GetComponent<Slider>()->Value(), 7.0f);
    // An empty list applies nothing, silently; a new rectangle record changes nothing.
    const size_t lines = Logged().Entries().size();
    SceneObject* text = Build([](SceneObject& root) {
        root.AddComponent<Text>()->SetFontSize(33);
        root.GetComponent<RectTransform>()->SetSizeDelta(Vector2(12, 34));
        // Index 0 is out of range here as well, since there are no text records. An empty list is
        // taken as nothing to style, while a list with records warns about the same kind of index.
        game::StyleControl(root, UIComponentType::Text, 0);
        // The sync flags of a new rectangle record are off, so its size of 160 by 40 doesn't
        // replace the 12 by 34 set above.
        game::StyleControl(root, UIComponentType::RectTransform, 0);
    });
    EXPECT_EQ(text->GetComponent<Text>()->FontSize(), 33);
    EXPECT_EQ(text->GetComponent<RectTransform>()->SizeDelta(), Vector2(12, 34));
    EXPECT_EQ(Logged().Entries().size(), lines);
}

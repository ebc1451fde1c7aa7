/*
 * Assembles menu controls from scene objects: placed rectangles, styled images and texts, raised
 * buttons, sliders, dialogue cards and their show and hide animations. Most looks come from named
 * records in the current KIROUIStyle: a builder adds the component, Style applies the record, and
 * explicit sizes or colours are set afterwards so that they win. Slider parts skip the style and
 * use the MenuArt card sprite directly. A raised button is a base image with a shorter face on
 * top, and PressSink moves that face while the button is pressed. Buttons and sliders come back
 * without a position, so callers Place them.
 */
#include "content/scenes/MenuWidgets.h"

#include <cmath>
#include <string_view>

#include "content/scenes/MenuArt.h"
#include "engine/core/Scene.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/animation/UIViewAnimationEvents.h"
#include "game/ui/style/KIROUIStyle.h"
#include "game/ui/style/KIROUIStyleApply.h"

namespace content::widgets {

using engine::Color;
using engine::Vector2;
using game::UIComponentType;

namespace {

// The record's place in the current style's list; -1 when the style has none of that name, which
// leaves the control as built (StyleControl warns).
template <class Record>
int IndexOf(const std::vector<Record>& list, std::string_view name) {
    // The first match wins when two records share a name.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].stylename == name) return static_cast<int>(i);
    return -1;
}

game::KIROUIStyle& CurrentStyle(engine::SceneObject& o) {
    return *game::KIROUIStyle::Instance(o.GetScene().GetRuntime());
}

// Finds the record in the list that belongs to the control type and applies it to the component
// already on the object, so that component must be added first. A type without a case here keeps
// index -1, just like an unknown name.
void Style(engine::SceneObject& o, UIComponentType type, const char* name) {
    game::KIROUIStyle& style = CurrentStyle(o);
    int index = -1;
    switch (type) {
        case UIComponentType::Text: index = IndexOf(style.GetTextStyles(), name); break;
        case UIComponentType::Image: index = IndexOf(style.GetImageStyles(), name); break;
        case UIComponentType::Button: index = IndexOf(style.GetButtonStyles(), name); break;
        default: break;
    }
    game::StyleControl(o, type, index);
}

// Reads the size from the style, so text scaled from it follows a style change the next time it is
// built.
int RecordFontSize(engine::SceneObject& o, const char* name, int fallback) {
    const auto& list = CurrentStyle(o).GetTextStyles();
    const int index = IndexOf(list, name);
    return index < 0 ? fallback : list[static_cast<size_t>(index)].FontSize;
}

// A raised button's face sinks into its base while the finger is down on it.
class PressSink : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> Target;
    engine::Ref<engine::RectTransform> FaceRect;

    void LateUpdate() override {
        if (!Target || !FaceRect) return;
        const bool down = Target->CurrentSelectionState() == engine::SelectionState::Pressed;
        // Runs every frame but touches the layout only when the pressed state flips.
        if (down == down_) return;
        down_ = down;
        // Both vertical offsets drop by the same amount, so the face moves without changing
        // height, and a quarter of the depth stays visible. With a depth of 8, for example, the
        // offsets go from 8 and 0 to 2 and -6, and the face is 8 shorter than its base either way.
        const float sink = down ? kDepth * 0.75f : 0.0f;
        FaceRect->Stretch(Vector2(0.0f, kDepth - sink), Vector2(0.0f, -sink));
    }

  private:
    // Starts false to match the raised position in which Face builds the rectangle.
    bool down_ = false;
};

// Sets timing only; the caller switches on the fade, scale or move it wants.
game::UIAnimationEvent Event(float seconds, tween::EaseType ease) {
    game::UIAnimationEvent e;
    e.Time = seconds;
    e.easeType = ease;
    e.IgnoreTimeScale = true;
    return e;
}

game::UIViewAnimationEvents& View(engine::SceneObject& o) {
    auto* view = o.AddComponent<game::UIViewAnimationEvents>();
    // Defaults go in first, as the lines below override parts of them. OnHide is switched off
    // here, but FadeInOut and SlideInOut replace that whole event, flag included. PopIn does not,
    // so a card has no hide animation of its own.
    view->ApplyDefaults();
    view->StartBehavior = game::UIViewStartBehavior::ShowOnEnable;
    view->Loop.enabled = false;
    view->OnHide.enabled = false;
    return *view;
}

}  // namespace

float ScaleOf(TitleScale scale) {
    switch (scale) {
        case TitleScale::Game: return 1.0f;
        case TitleScale::Screen: return 0.64f;
        case TitleScale::Dialogue: return 0.53f;
        case TitleScale::Section: return 0.4f;
    }
    // Reached only by a value outside the enumerators, which then counts as full size.
    return 1.0f;
}

engine::RectTransform* Place(engine::SceneObject& o, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) rect = o.AddComponent<engine::RectTransform>();
    // With both anchors on one point, the size delta is the actual size and the position is the
    // distance from that point to the pivot. An existing RectTransform is reused, so calling Place
    // again simply moves the object.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    return *parent.GetScene().CreateObject(name, &parent.GetTransform());
}

// Uses the sprite by name and does not register it; the names in art come from EnsureMenuArt,
// which has to have run for this runtime.
engine::Image& Picture(engine::SceneObject& o, const char* sprite, const Color& color, bool sliced) {
    auto* image = o.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(sliced ? engine::ImageType::Sliced : engine::ImageType::Simple);
    image->SetColor(color);
    return *image;
}

engine::Image& StyledImage(engine::SceneObject& o, const char* styleRecord) {
    auto* image = o.AddComponent<engine::Image>();
    Style(o, UIComponentType::Image, styleRecord);
    return *image;
}

engine::Image& StyledImage(engine::SceneObject& o, const char* styleRecord, const Color& tint) {
    engine::Image& image = StyledImage(o, styleRecord);
    // Set after the record, whose own colour would otherwise replace the tint.
    image.SetColor(tint);
    return image;
}

void StyledButton(engine::SceneObject& o, const char* styleRecord) { Style(o, UIComponentType::Button, styleRecord); }

engine::Text& StyledText(engine::SceneObject& o, const std::string& text, const char* styleRecord) {
    auto* label = o.AddComponent<engine::Text>();
    label->SetText(text);
    Style(o, UIComponentType::Text, styleRecord);
    return *label;
}

engine::Image& Card(engine::SceneObject& o) { return StyledImage(o, record::kCard); }

engine::Image& Card(engine::SceneObject& o, const Color& tint) { return StyledImage(o, record::kCard, tint); }

engine::SceneObject& Face(engine::SceneObject& parent, const std::string& name, const Color& color) {
    engine::SceneObject& face = Child(parent, name);
    // Leaves a strip of kDepth uncovered at the bottom, where the parent shows through as the
    // raised edge. The face ignores raycasts, so taps reach the parent, which holds the button.
    face.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, kDepth), Vector2(0.0f, 0.0f));
    StyledImage(face, record::kButtonFace, color).SetRaycastTarget(false);
    return face;
}

engine::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text, int size,
                      const Color& color, bool shadow) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>()->Stretch();
    // The shadow is chosen by record, not added here. The setters that follow must come after it,
    // because they override the record's size, weight, alignment and colour.
    engine::Text& label = StyledText(o, text, shadow ? record::kCaption : record::kLabel);
    label.SetFontSize(size);
    label.SetStyle(engine::FontStyle::Bold);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(color);
    return label;
}

engine::Text& Title(engine::SceneObject& o, const std::string& text, TitleScale scale) {
    engine::Text& title = StyledText(o, text, record::kTitle);
    // For a base size of 72, also the fallback when the title record is missing, Screen gives
    // 46.08, rounded to 46, Dialogue 38.16 to 38 and Section 28.8 to 29.
    title.SetFontSize(static_cast<int>(std::lround(RecordFontSize(o, record::kTitle, 72) * ScaleOf(scale))));
    return title;
}

engine::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           int fontSize, const Color& face, const Color& base, std::function<void()> onClick) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>();
    StyledImage(o, record::kButtonBase, base);
    auto* button = o.AddComponent<engine::Button>();
    // An empty function is allowed and adds no listener; the caller can attach one later through
    // OnClick.
    if (onClick) button->OnClick().AddListener(std::move(onClick));
    engine::SceneObject& top = Face(o, "Face", face);
    Caption(top, "Caption", caption, fontSize, Color(1.0f, 1.0f, 1.0f, 1.0f));
    // The face is the target, not the base image on the button's own object, so state tints change
    // the top and leave the edge alone.
    button->SetTargetGraphic(top.GetComponent<engine::Image>());
    // The press and disabled tints of the style, on the face.
    Style(o, UIComponentType::Button, record::kPush);
    auto* sink = o.AddComponent<PressSink>();
    sink->Target = button;
    sink->FaceRect = top.GetComponent<engine::RectTransform>();
    return *button;
}

engine::Button& IconPushButton(engine::SceneObject& parent, const std::string& name, const std::string& glyph,
                               const std::string& caption, int fontSize, const Color& face, const Color& base,
                               std::function<void()> onClick) {
    // Builds the complete button first, caption included, then fits the icon into its face. With
    // an empty glyph the result is an ordinary push button.
    engine::Button& button = PushButton(parent, name, caption, fontSize, face, base, std::move(onClick));
    engine::Transform* top = button.GetObject().GetTransform().Find("Face");
    if (!top || glyph.empty()) return button;
    engine::SceneObject& icon = Child(top->GetObject(), "Icon");
    engine::Text& text = StyledText(icon, glyph, record::kIcon);
    text.SetFontSize(fontSize + 2);
    // Without a caption the icon takes the whole face.
    if (caption.empty()) {
        icon.AddComponent<engine::RectTransform>()->Stretch();
        return button;
    }
    // The icon in a square at the left; the caption keeps the rest, so the two never overlap.
    const float square = fontSize * 2.0f;
    auto* iconRect = icon.AddComponent<engine::RectTransform>();
    // Anchored along the full left side, so the icon box is as tall as the face and only its width
    // is fixed. At font size 24 it is 48 wide and starts at 12; the caption box then starts at 12
    // + 38.4 = 50.4 and ends 12 before the right edge.
    iconRect->SetAnchorMin(Vector2(0.0f, 0.0f));
    iconRect->SetAnchorMax(Vector2(0.0f, 1.0f));
    iconRect->SetPivot(Vector2(0.0f, 0.5f));
    iconRect->SetAnchoredPosition(Vector2(fontSize * 0.5f, 0.0f));
    iconRect->SetSizeDelta(Vector2(square, 0.0f));
    if (engine::Transform* label = top->Find("Caption"))
        label->GetObject().GetComponent<engine::RectTransform>()->Stretch(Vector2(fontSize * 0.5f + square * 0.8f, 0.0f),
                                                                          Vector2(-fontSize * 0.5f, 0.0f));
    return button;
}

engine::Slider& TrackSlider(engine::SceneObject& parent, const std::string& name, const Color& fill,
                            float minValue, float maxValue) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>();
    engine::SceneObject& track = Child(o, "Track");
    // The 12 taken off top and bottom makes the bar thinner than the control: in a slider 48 high
    // it is 24, while the handle keeps all 48.
    track.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 12.0f), Vector2(0.0f, -12.0f));
    Picture(track, art::kCard, Color(0.05f, 0.09f, 0.18f, 1.0f));  // takes the taps along the slider

    engine::SceneObject& fillArea = Child(o, "FillArea");
    fillArea.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 12.0f), Vector2(0.0f, -12.0f));
    engine::SceneObject& fillObject = Child(fillArea, "Fill");
    auto* fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect->SetSizeDelta(Vector2(0.0f, 0.0f));  // the slider moves its anchors; it fills between them
    // Ignores raycasts so that a tap on the filled part still lands on the track behind it.
    Picture(fillObject, art::kCard, fill).SetRaycastTarget(false);

    engine::SceneObject& handleArea = Child(o, "HandleSlideArea");
    // Insetting by 20 keeps the handle's centre off the ends. Being 44 wide, it reaches just 2
    // past the track at either limit.
    handleArea.AddComponent<engine::RectTransform>()->Stretch(Vector2(20.0f, 0.0f), Vector2(-20.0f, 0.0f));
    engine::SceneObject& handleObject = Child(handleArea, "Handle");
    auto* handleRect = handleObject.AddComponent<engine::RectTransform>();
    handleRect->SetSizeDelta(Vector2(44.0f, 0.0f));
    Picture(handleObject, art::kCard, Color(1.0f, 1.0f, 1.0f, 1.0f));

    auto* slider = o.AddComponent<engine::Slider>();
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    // The fill and handle are handed over once they sit inside their areas, since the slider
    // positions them relative to those parents.
    slider->SetFillRect(fillRect);
    slider->SetHandleRect(handleRect);
    slider->SetTargetGraphic(handleObject.GetComponent<engine::Image>());
    return *slider;
}

// A dimmed, full-size backdrop with a centred card. The backdrop fades, taking the card with it,
// and the card adds only a pop when shown. The dialogue is returned active, so a caller that wants
// it closed at first has to deactivate it.
Modal ModalCard(engine::SceneObject& canvas, const std::string& name, const std::string& cardName, Vector2 cardSize) {
    engine::SceneObject& dialog = Child(canvas, name);
    dialog.AddComponent<engine::RectTransform>()->Stretch();
    StyledImage(dialog, record::kDim);
    FadeInOut(dialog);
    engine::SceneObject& card = Child(dialog, cardName);
    Place(card, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0.0f, 0.0f), cardSize);
    Card(card);
    PopIn(card);
    return {dialog, card};
}

void FadeInOut(engine::SceneObject& view) {
    // The fade works through a CanvasGroup, which covers the children too; one that is already
    // there is kept.
    if (!view.GetComponent<engine::CanvasGroup>()) view.AddComponent<engine::CanvasGroup>();
    game::UIViewAnimationEvents& events = View(view);
    events.OnShow = Event(0.18f, tween::EaseType::easeOutQuad);
    events.OnShow.Fade.enabled = true;
    events.OnShow.Fade.Alpha = 0.0f;
    // From means the show starts at alpha 0 and ends at the view's own alpha; To on the hide ends
    // at 0.
    events.OnShow.Fade.Method = game::AnimationMethod::From;
    events.OnHide = Event(0.16f, tween::EaseType::easeInQuad);
    events.OnHide.Fade.enabled = true;
    events.OnHide.Fade.Alpha = 0.0f;
    events.OnHide.Fade.Method = game::AnimationMethod::To;
}

void PopIn(engine::SceneObject& card) {
    game::UIViewAnimationEvents& events = View(card);
    // easeOutBack runs slightly past the target before settling, so the card grows from 0.86 to a
    // little over full size and back.
    events.OnShow = Event(0.3f, tween::EaseType::easeOutBack);
    events.OnShow.Scale.enabled = true;
    events.OnShow.Scale.Scale = engine::Vector3(0.86f, 0.86f, 1.0f);
    events.OnShow.Scale.Method = game::AnimationMethod::From;
}

void SlideInOut(engine::SceneObject& panel, Vector2 offset) {
    if (!panel.GetComponent<engine::CanvasGroup>()) panel.AddComponent<engine::CanvasGroup>();
    auto* rect = panel.GetComponent<engine::RectTransform>();
    // The far point is worked out once from where the panel is now, so Place it before this call;
    // moving it later does not update the animation. A panel at (0, -24) with offset (0, 200)
    // enters from and leaves to (0, 176). Without a RectTransform the offset counts from the
    // origin.
    const Vector2 at = rect ? rect->AnchoredPosition() : Vector2(0.0f, 0.0f);
    const engine::Vector3 away(at.x + offset.x, at.y + offset.y, 0.0f);
    game::UIViewAnimationEvents& events = View(panel);
    events.OnShow = Event(0.32f, tween::EaseType::easeOutCubic);
    events.OnShow.Move.enabled = true;
    events.OnShow.Move.Move = away;
    events.OnShow.Move.Method = game::AnimationMethod::From;
    events.OnShow.Fade.enabled = true;
    events.OnShow.Fade.Alpha = 0.0f;
    events.OnShow.Fade.Method = game::AnimationMethod::From;
    // The hide is shorter than the show, 0.22 against 0.32 seconds, and goes back to the same
    // point the panel came from.
    events.OnHide = Event(0.22f, tween::EaseType::easeInCubic);
    events.OnHide.Move.enabled = true;
    events.OnHide.Move.Move = away;
    events.OnHide.Move.Method = game::AnimationMethod::To;
    events.OnHide.Fade.enabled = true;
    events.OnHide.Fade.Alpha = 0.0f;
    events.OnHide.Fade.Method = game::AnimationMethod::To;
}

}  // namespace content::widgets

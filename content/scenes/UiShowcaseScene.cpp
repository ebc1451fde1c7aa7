/*
 * Builds one screen that shows the game's UI pieces at work: a top and bottom strip, a panel of
 * controls, a reward pop-up and a searchable icon browser. The entry point at the end picks a
 * layout from the screen's shape and sets the canvas scaler, then hands both canvas and layout to
 * one builder per area. The builders create objects through a few placement helpers, add a
 * component, and then apply a look by component type and style index. Whatever happens after
 * building runs through listeners, which hold Refs and test them before use. The icon browser
 * keeps its paging and filter state in the presentation component, and a small behaviour copies
 * the current page into the cells.
 */
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/SceneParts.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiScreen.h"
#include "game/ui/animation/UIButtonAnimationEvents.h"
#include "game/ui/effects/FadeInOutAdvanced.h"
#include "game/ui/effects/FontAwesomeDAL.h"
#include "game/ui/effects/FontAwesomePresentation.h"
#include "game/ui/effects/HDK_UIFade.h"
#include "game/ui/effects/ScaleUpDown.h"
#include "game/ui/style/KIROUIStyleApply.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector2;
using game::UIComponentType;

// Indices into the "Depot Drive" style's lists.
namespace style {
// Each group below counts from 0 in its own list, so an index means something only together with
// the UIComponentType passed to StyleControl: 0 is the title for Text but the panel for Image.
// These are text styles; reordering the style's list means changing them here too.
constexpr int kTitle = 0, kHeading = 1, kBody = 2, kCaption = 3, kIcon = 4, kDarkCaption = 5, kCoins = 6;
// Image styles, used through StyledImage.
constexpr int kPanel = 0, kPrimaryImage = 1, kSecondaryImage = 2, kBanner = 3, kTrack = 4, kKnob = 5, kFill = 6,
              kField = 7;
// Button styles, passed to IconButton as its buttonStyle.
constexpr int kPrimary = 0, kBouncy = 1, kQuiet = 2;
// RectTransform style, applied to a button's object before IconButton measures it.
constexpr int kWideButton = 0;
}  // namespace style

// An element of `size` whose pivot sits at `pos` from the anchor point `anchor` of its parent.
SceneObject& Place(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 pos,
                   Vector2 size) {
    SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    // Both anchors sit on the same point, so the size delta below is the element's whole size and
    // does not follow the parent's.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return *o;
}

// A row inside a panel: `top` units below the panel's top edge, centred.
SceneObject& Row(SceneObject& panel, const std::string& name, float top, Vector2 size) {
    // Heights grow upwards, so the offset is negated: a top of 76 puts the row's top edge at y =
    // -76 from the panel's top edge. Anchor and pivot are both top centre, so the row's own height
    // does not move that edge.
    return Place(panel, name, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0.0f, -top), size);
}

// Creates a child that takes its rectangle from the parent through Stretch instead of from a given
// size and position.
SceneObject& Fill(SceneObject& parent, const std::string& name) {
    SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o->AddComponent<engine::RectTransform>()->Stretch();
    return *o;
}

// Adds the Text first, since the style is applied to a component already on the object. The
// reference is returned so that callers can change font size, colour or alignment afterwards;
// changes made after this call are not overwritten by the style applied here.
engine::Text& StyledText(SceneObject& o, const std::string& text, int styleIndex) {
    auto* t = o.AddComponent<engine::Text>();
    t->SetText(text);
    game::StyleControl(o, UIComponentType::Text, styleIndex);
    return *t;
}

// Works in the same order as StyledText: component, then style, then whatever the caller changes
// on the returned image.
engine::Image& StyledImage(SceneObject& o, int styleIndex) {
    auto* image = o.AddComponent<engine::Image>();
    game::StyleControl(o, UIComponentType::Image, styleIndex);
    return *image;
}

// The icon's text from the shipped icon list (so it follows the font), by name.
std::string IconText(engine::Runtime& runtime, const char* name, const char* styleName = "solid") {
    // An unknown name or style gives an empty string, so the element stays without a glyph and
    // building carries on.
    auto icon = game::FontAwesomeDAL::GetInstance(runtime).Find(name, styleName);
    return icon ? icon->Glyph() : std::string();
}

// A button with an icon and a caption: image, button and caption each take their look from the style.
engine::Button& IconButton(SceneObject& o, engine::Runtime& runtime, const char* icon, const std::string& caption,
                           int imageStyle, int buttonStyle, std::function<void()> onClick) {
    StyledImage(o, imageStyle);
    auto* button = o.AddComponent<engine::Button>();
    // Buttons without an action pass nullptr, which arrives as an empty std::function. It must not
    // be registered, because calling an empty one throws.
    if (onClick) button->OnClick().AddListener(std::move(onClick));
    game::StyleControl(o, UIComponentType::Button, buttonStyle);
    // The icon and caption boxes are derived from the size at this moment, so the object needs its
    // final size before the call. That is why the wide buttons get their RectTransform style
    // first.
    const Vector2 size = o.GetComponent<engine::RectTransform>()->SizeDelta();
    const bool withCaption = !caption.empty();
    // With a caption the icon is centred 44 units in from the left edge, so its 56-unit box spans
    // 16 to 72. Without one it is centred on the button. A null icon skips this part.
    if (icon) {
        SceneObject& i = Place(o, "Icon", Vector2(withCaption ? 0.0f : 0.5f, 0.5f), Vector2(0.5f, 0.5f),
                               Vector2(withCaption ? 44.0f : 0.0f, 3.0f), Vector2(56.0f, size.y));
        StyledText(i, IconText(runtime, icon), style::kIcon);
    }
    // The caption moves 24 units right to balance the icon and is 60 narrower than the button: on
    // the 240-unit Collect button it is 180 wide. An empty caption creates no object.
    if (withCaption) {
        SceneObject& c = Place(o, "Caption", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                               Vector2(icon ? 24.0f : 0.0f, 3.0f), Vector2(size.x - 60.0f, size.y));
        StyledText(c, caption, style::kCaption);
    }
    return *button;
}

// Fills the icon browser's cells with the presentation's current page.
class IconGrid : public engine::Behaviour {
  public:
    // Source of the icons and owner of the page number, search text and style. While it is unset,
    // every method here returns without doing anything.
    engine::Ref<game::FontAwesomePresentation> Presentation;
    // One entry per cell, row by row from the top left. Glyphs[i] and Labels[i] belong to the same
    // cell, so both lists must be filled in the same order.
    std::vector<engine::Ref<engine::Text>> Glyphs;
    std::vector<engine::Ref<engine::Text>> Labels;
    engine::Ref<engine::Text> PageLabel;

    // The builder never calls Refresh itself, so the first page is filled here. Presentation, the
    // cell lists and PageLabel have to be set by then.
    void Start() override { Refresh(); }

    void Refresh() {
        if (!Presentation) return;
        // Brings the icon list up to date with the current page and filter before it is read; the
        // line below takes a reference to that list, not a copy.
        Presentation->RefreshIcons();
        const auto& icons = Presentation->Icons;
        // Walks over the cells, not the icons, so that leftovers of a fuller page are cleared:
        // with 25 cells and 7 icons, cells 7 to 24 get empty text. Icons beyond the last cell are
        // not shown.
        for (size_t i = 0; i < Glyphs.size(); ++i) {
            const bool has = i < icons.size();
            if (Glyphs[i]) {
                Glyphs[i]->SetText(has ? icons[i].Glyph() : "");
                // The font is chosen per icon, because icons on one page may need different fonts.
                // An empty cell keeps its last font, which does not matter with no text.
                if (has) Glyphs[i]->SetFont(Presentation->FontFor(icons[i]));
            }
            if (i < Labels.size() && Labels[i]) Labels[i]->SetText(has ? icons[i].name : "");
        }
        const int per = Presentation->GetSelectedPerPage();
        // Division rounded up: 60 icons at 25 per page give (60 + 24) / 25 = 3 pages. No icons
        // would give 0, so max turns that into "Page 1 of 1". The per-page count must not be 0.
        const int pages = std::max(1, (Presentation->GetAllIconsCount() + per - 1) / per);
        if (PageLabel)
            PageLabel->SetText("Page " + std::to_string(Presentation->selectedPageNo) + " of " + std::to_string(pages) +
                               ", " + std::to_string(Presentation->GetAllIconsCount()) + " icons");
    }
    // Moves by delta pages and redraws. Page numbers start at 1 and are clamped, so stepping back
    // from page 1 or on from the last page stays put, and the arrow buttons need no check of their
    // own.
    void Page(int delta) {
        if (!Presentation) return;
        const int per = Presentation->GetSelectedPerPage();
        const int pages = std::max(1, (Presentation->GetAllIconsCount() + per - 1) / per);
        Presentation->selectedPageNo = std::clamp(Presentation->selectedPageNo + delta, 1, pages);
        Refresh();
    }
    // Stores both criteria before the paging is reset and the cells are redrawn, so that Refresh
    // never mixes a new search with the old style. The style index counts into the presentation's
    // own style list, in the order its dropdown was filled.
    void Filter(const std::string& search, int styleIndex) {
        if (!Presentation) return;
        Presentation->SearchIcon = search;
        Presentation->selectedStyleIndex = styleIndex;
        Presentation->ResetIconsPaging();
        Refresh();
    }
};

// Makes an event that changes scale only; its other settings keep their defaults. With From,
// `scale` is where the motion starts, and with To where it ends. Callers add fades, looping or a
// punch effect to the returned value.
game::UIAnimationEvent Scaled(float seconds, tween::EaseType ease, engine::Vector3 scale, game::AnimationMethod method) {
    game::UIAnimationEvent e;
    e.Time = seconds;
    e.easeType = ease;
    e.IgnoreTimeScale = true;
    e.Scale.enabled = true;
    e.Scale.Scale = scale;
    e.Scale.Method = method;
    return e;
}

// Where the three columns go: side by side on a wide screen; on a tall one the two panels side by
// side at the top and the reward view below them. Decided when the scene is built (before the views
// capture their layout), from the screen's shape then.
struct Layout {
    bool portrait = false;
};

// The rows are placed by hand from the panel's top edge. The last one starts at 526 and is 58
// high, ending at 584 of the panel's 600 units, so a further row needs a taller panel or moved
// rows.
void BuildControlsPanel(SceneObject& canvas, engine::Runtime& runtime, const Layout& layout) {
    SceneObject& panel = layout.portrait ? Place(canvas, "ControlsPanel", Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
                                                 Vector2(30.0f, -120.0f), Vector2(420.0f, 600.0f))
                                         : Place(canvas, "ControlsPanel", Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f),
                                                 Vector2(28.0f, -40.0f), Vector2(420.0f, 600.0f));
    StyledImage(panel, style::kPanel);
    StyledText(Row(panel, "ControlsHeading", 18.0f, Vector2(380.0f, 44.0f)), "Controls", style::kHeading);

    SceneObject& play = Row(panel, "PlayButton", 76.0f, Vector2(100.0f, 40.0f));
    // Goes before IconButton, which works out the icon and caption boxes from the size it finds.
    game::StyleControl(play, UIComponentType::RectTransform, style::kWideButton);
    IconButton(play, runtime, "play", "Play", style::kPrimaryImage, style::kPrimary, nullptr);
    auto* clickAnim = play.AddComponent<game::UIButtonAnimationEvents>();
    clickAnim->StartBehavior = game::UIViewStartBehavior::DoNothing;
    // Starts from a fresh event, so nothing the component had set for clicks remains and only the
    // scale punch below is active.
    clickAnim->OnClick = game::UIAnimationEvent();
    clickAnim->OnClick.Time = 0.45f;
    clickAnim->OnClick.IgnoreTimeScale = true;
    clickAnim->OnClick.Scale.enabled = true;
    clickAnim->OnClick.Scale.Scale = engine::Vector3(0.18f, 0.18f, 0.0f);
    clickAnim->OnClick.Scale.ScaleEffect = game::AnimationEffect::Punch;
    // Loop and show animations are switched off, leaving the click as the only thing that animates
    // this button.
    clickAnim->Loop.enabled = false;
    clickAnim->OnShow.enabled = false;

    SceneObject& garage = Row(panel, "GarageButton", 166.0f, Vector2(100.0f, 40.0f));
    game::StyleControl(garage, UIComponentType::RectTransform, style::kWideButton);
    IconButton(garage, runtime, "truck", "Garage", style::kSecondaryImage, style::kBouncy, nullptr);

    // The sound switch: a pill that shows orange while on, with the speaker icon beside it.
    SceneObject& soundRow = Row(panel, "SoundRow", 262.0f, Vector2(360.0f, 52.0f));
    SceneObject& soundIcon = Place(soundRow, "SoundIcon", Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(0, 0),
                                   Vector2(56.0f, 52.0f));
    // Held as a Ref because the toggle's listener uses it long after this function has returned.
    engine::Ref<engine::Text> soundGlyph = &StyledText(soundIcon, IconText(runtime, "volume-high"), style::kIcon);
    StyledText(Place(soundRow, "SoundLabel", Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(64, 0),
                     Vector2(150.0f, 52.0f)),
               "Sound", style::kBody)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& toggleObject = Place(soundRow, "SoundToggle", Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f),
                                      Vector2(0, 0), Vector2(110.0f, 48.0f));
    StyledImage(toggleObject, style::kTrack);
    SceneObject& on = Fill(toggleObject, "On");
    auto& onImage = StyledImage(on, style::kFill);
    // The fill and knob lie over the track and let presses through, so that the track image on the
    // toggle's own object receives them.
    onImage.SetRaycastTarget(false);
    SceneObject& knob = Place(on, "Knob", Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-4, 0), Vector2(40, 40));
    StyledImage(knob, style::kKnob).SetRaycastTarget(false);
    auto* toggle = toggleObject.AddComponent<engine::Toggle>();
    toggle->SetGraphic(&onImage);
    // Starts switched on, matching the "volume-high" glyph set above; if one changes, the other
    // must too.
    toggle->SetIsOnWithoutNotify(true);
    // The listener keeps a reference to the runtime, which therefore has to outlive the toggle.
    // The glyph is looked up again on each change.
    toggle->OnValueChanged().AddListener([soundGlyph, &runtime](bool isOn) {
        if (soundGlyph) soundGlyph->SetText(IconText(runtime, isOn ? "volume-high" : "volume-xmark"));
    });
    game::StyleControl(toggleObject, UIComponentType::Toggle, 0);
    auto* toggleAnim = toggleObject.AddComponent<game::UIToggleAnimationEvents>();
    toggleAnim->StartBehavior = game::UIViewStartBehavior::DoNothing;
    toggleAnim->OnShow.enabled = false;
    toggleAnim->Loop.enabled = false;
    toggleAnim->OnValueChange = Scaled(0.4f, tween::EaseType::easeOutQuad, engine::Vector3(0.15f, 0.15f, 0.0f),
                                       game::AnimationMethod::To);
    // Scaled has no parameter for the effect, so the punch is set on its result.
    toggleAnim->OnValueChange.Scale.ScaleEffect = game::AnimationEffect::Punch;

    // Volume slider: track, orange fill, white knob.
    SceneObject& sliderObject = Row(panel, "VolumeSlider", 338.0f, Vector2(360.0f, 28.0f));
    StyledImage(sliderObject, style::kTrack);
    SceneObject& fillArea = Fill(sliderObject, "Fill Area");
    SceneObject& fill = Fill(fillArea, "Fill");
    // Decorative only: presses pass through to the slider's track.
    StyledImage(fill, style::kFill).SetRaycastTarget(false);
    SceneObject& handleArea = Fill(sliderObject, "Handle Slide Area");
    SceneObject& handle = Place(handleArea, "Handle", Vector2(0, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                Vector2(40, 40));
    StyledImage(handle, style::kKnob);
    auto* slider = sliderObject.AddComponent<engine::Slider>();
    // The slider gets its fill and handle before its value, so both are known when 0.65 is set.
    slider->SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider->SetHandleRect(handle.GetComponent<engine::RectTransform>());
    // The knob, not the track, is the graphic that shows the slider's pressed and highlighted
    // states.
    slider->SetTargetGraphic(handle.GetComponent<engine::Image>());
    slider->SetValueWithoutNotify(0.65f);
    game::StyleControl(sliderObject, UIComponentType::Slider, 0);

    SceneObject& dropdownObject = Row(panel, "DifficultyDropdown", 390.0f, Vector2(360.0f, 54.0f));
    StyledImage(dropdownObject, style::kField);
    auto* dropdown = dropdownObject.AddComponent<engine::Dropdown>();
    SceneObject& ddCaption = Place(dropdownObject, "Label", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(-16, 0),
                                   Vector2(300.0f, 54.0f));
    // The caption starts empty and is handed to the dropdown to fill. No options are added here,
    // unlike the icon style dropdown, which gets its list in code.
    dropdown->SetCaptionText(&StyledText(ddCaption, "", style::kDarkCaption));
    SceneObject& arrow = Place(dropdownObject, "Arrow", Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-14, 0),
                               Vector2(30.0f, 54.0f));
    // The arrow is a glyph in the icon style; its colour and size are changed after styling so
    // that they override the style's values.
    StyledText(arrow, IconText(runtime, "chevron-down"), style::kIcon).SetColor(engine::Color(0.17f, 0.18f, 0.23f, 1));
    arrow.GetComponent<engine::Text>()->SetFontSize(22);
    game::StyleControl(dropdownObject, UIComponentType::DropDown, 0);

    SceneObject& fieldObject = Row(panel, "NameField", 458.0f, Vector2(360.0f, 54.0f));
    StyledImage(fieldObject, style::kField);
    auto* field = fieldObject.AddComponent<engine::InputField>();
    // The text and the placeholder share the same 320-unit box, leaving 20 units free on each side
    // of the 360-unit field, so typed text begins where the hint began.
    SceneObject& fieldText = Place(fieldObject, "Text", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                   Vector2(320.0f, 54.0f));
    auto& label = StyledText(fieldText, "", style::kDarkCaption);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    SceneObject& placeholder = Place(fieldObject, "Placeholder", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                     Vector2(0, 0), Vector2(320.0f, 54.0f));
    auto& hint = StyledText(placeholder, "Your company name", style::kDarkCaption);
    hint.SetAlignment(engine::TextAnchor::MiddleLeft);
    hint.SetStyle(engine::FontStyle::Italic);
    hint.SetColor(engine::Color(0.45f, 0.48f, 0.55f, 1.0f));
    field->SetTextComponent(&label);
    field->SetPlaceholder(&hint);
    game::StyleControl(fieldObject, UIComponentType::InputField, 0);

    // A short list of routes in a scroll view with its bar; every row fits, so none is hidden.
    constexpr int kRoutes = 2;
    // The list is exactly as high as its content: 2 routes of 29 units make 58. With 3 routes the
    // content would be 87 high, and the mask would cut off what lies outside while the list
    // scrolls.
    SceneObject& list = Row(panel, "RouteList", 526.0f, Vector2(360.0f, 58.0f));
    StyledImage(list, style::kTrack);
    list.AddComponent<engine::RectMask2D>();
    auto* scroll = list.AddComponent<engine::ScrollRect>();
    SceneObject& content = Place(list, "Content", Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0, 0),
                                 Vector2(320.0f, kRoutes * 29.0f));
    // Row i hangs i * 29 units below the content's top, so the second is at y = -29. Names count
    // from 1, and only the first route is shown as open.
    for (int i = 0; i < kRoutes; ++i)
        StyledText(Place(content, "Route " + std::to_string(i + 1), Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f),
                         Vector2(0, -i * 29.0f), Vector2(320.0f, 29.0f)),
                   "Route " + std::to_string(i + 1) + (i == 0 ? "  -  Harbour run" : "  -  locked"), style::kBody)
            .SetFontSize(20);
    scroll->SetContent(content.GetComponent<engine::RectTransform>());
    SceneObject& bar = Place(list, "Scrollbar", Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f), Vector2(-4, 0),
                             Vector2(10.0f, 50.0f));
    StyledImage(bar, style::kTrack).SetColor(engine::Color(0.2f, 0.26f, 0.4f, 1));
    SceneObject& barArea = Fill(bar, "Sliding Area");
    SceneObject& barHandle = Fill(barArea, "Handle");
    StyledImage(barHandle, style::kFill);
    auto* scrollbar = bar.AddComponent<engine::Scrollbar>();
    // The scrollbar gets its handle and style before the scroll view is connected to it.
    scrollbar->SetHandleRect(barHandle.GetComponent<engine::RectTransform>());
    game::StyleControl(bar, UIComponentType::ScrollBar, 0);
    scroll->SetVerticalScrollbar(scrollbar);
    game::StyleControl(list, UIComponentType::ScrollRect, 0);
}

// Builds the pop-up and the button that brings it back. In both layouts the position is the view's
// centre; on a tall screen, 1180 below the top with a height of 380, it spans 990 to 1370, clear
// of the panels, which end at 720.
void BuildRewardView(SceneObject& canvas, engine::Runtime& runtime, const Layout& layout) {
    const Vector2 anchor = layout.portrait ? Vector2(0.5f, 1.0f) : Vector2(0.5f, 0.5f);
    const Vector2 at = layout.portrait ? Vector2(0.0f, -1180.0f) : Vector2(-10.0f, 10.0f);
    SceneObject& view = Place(canvas, "RewardView", anchor, Vector2(0.5f, 0.5f), at, Vector2(340.0f, 380.0f));
    // Gives the panel and its children one shared alpha, which suits the fades on show and hide.
    view.AddComponent<engine::CanvasGroup>();
    StyledImage(view, style::kPanel);
    StyledText(Row(view, "RewardHeading", 20.0f, Vector2(320.0f, 44.0f)), "Daily Reward", style::kHeading);
    SceneObject& coin = Row(view, "RewardCoin", 78.0f, Vector2(140.0f, 140.0f));
    StyledImage(coin, style::kKnob).SetColor(engine::Color(1.0f, 0.83f, 0.3f, 1.0f));
    auto& coinIcon = StyledText(Fill(coin, "CoinIcon"), IconText(runtime, "coins"), style::kIcon);
    coinIcon.SetFontSize(72);
    coinIcon.SetColor(engine::Color(0.72f, 0.42f, 0.02f, 1.0f));
    StyledText(Row(view, "RewardAmount", 226.0f, Vector2(320.0f, 44.0f)), "+250 coins", style::kCoins)
        .SetAlignment(engine::TextAnchor::MiddleCenter);

    auto* events = view.AddComponent<game::UIViewAnimationEvents>();
    // Comes first so that the events assigned below have the last word.
    events->ApplyDefaults();
    // Grows from nothing to its normal size while fading in from alpha 0.
    events->OnShow = Scaled(0.6f, tween::EaseType::easeOutBack, engine::Vector3::Zero(), game::AnimationMethod::From);
    events->OnShow.Fade.enabled = true;
    events->OnShow.Fade.Alpha = 0.0f;
    events->OnShow.Fade.Method = game::AnimationMethod::From;
    events->Loop = Scaled(1.2f, tween::EaseType::easeInOutSine, engine::Vector3(1.03f, 1.03f, 1.0f),
                          game::AnimationMethod::To);
    // Ping-pong runs the 3 percent swell back down again instead of jumping to the start.
    events->Loop.loopType = tween::LoopType::pingPong;
    // The reverse of showing: shrinks to nothing and fades to 0.
    events->OnHide = Scaled(0.35f, tween::EaseType::easeInBack, engine::Vector3::Zero(), game::AnimationMethod::To);
    events->OnHide.Fade.enabled = true;
    events->OnHide.Fade.Alpha = 0.0f;
    engine::Ref<game::UIViewAnimationEvents> viewRef = events;

    SceneObject& collect = Row(view, "CollectButton", 290.0f, Vector2(240.0f, 66.0f));
    IconButton(collect, runtime, "check", "Collect", style::kPrimaryImage, style::kPrimary, [viewRef] {
        if (viewRef) viewRef->Hide();
    });

    // A child of the canvas, not of the view, so it stays usable while the view is hidden. Its top
    // edge is 206 below the view's centre: 190 for half the view's height plus a gap of 16.
    SceneObject& show = Place(canvas, "ShowRewardButton", anchor, Vector2(0.5f, 1.0f),
                              at + Vector2(0.0f, -206.0f), Vector2(240.0f, 60.0f));
    IconButton(show, runtime, "gift", "Reward", style::kSecondaryImage, style::kQuiet, [viewRef] {
        if (viewRef) viewRef->Show();
    });
}

// On a tall screen the canvas is 960 units wide: the controls panel ends at 30 + 420 = 450 and
// this one starts at 960 - 30 - 440 = 490, leaving 40 between them.
void BuildIconBrowser(SceneObject& canvas, engine::Runtime& runtime, const Layout& layout) {
    SceneObject& panel = layout.portrait ? Place(canvas, "IconBrowser", Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f),
                                                 Vector2(-30.0f, -120.0f), Vector2(440.0f, 600.0f))
                                         : Place(canvas, "IconBrowser", Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f),
                                                 Vector2(-28.0f, -40.0f), Vector2(440.0f, 600.0f));
    StyledImage(panel, style::kPanel);
    StyledText(Row(panel, "IconsHeading", 18.0f, Vector2(400.0f, 44.0f)), "Icons", style::kHeading);
    auto* presentation = panel.AddComponent<game::FontAwesomePresentation>();
    auto* grid = panel.AddComponent<IconGrid>();
    grid->Presentation = presentation;
    engine::Ref<IconGrid> gridRef = grid;

    SceneObject& searchObject = Row(panel, "IconSearch", 70.0f, Vector2(230.0f, 50.0f));
    // Row centres its element, so the position is replaced to fit two fields on one line; -70
    // repeats the row's offset because both coordinates are set. The search field spans -200 to 30
    // around the centre and the style dropdown 40 to 200.
    searchObject.GetComponent<engine::RectTransform>()->SetAnchoredPosition(Vector2(-85.0f, -70.0f));
    StyledImage(searchObject, style::kField);
    auto* search = searchObject.AddComponent<engine::InputField>();
    auto& searchText = StyledText(Place(searchObject, "Text", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0),
                                        Vector2(200.0f, 50.0f)),
                                  "", style::kDarkCaption);
    searchText.SetAlignment(engine::TextAnchor::MiddleLeft);
    searchText.SetFontSize(22);
    auto& searchHint = StyledText(Place(searchObject, "Placeholder", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                        Vector2(0, 0), Vector2(200.0f, 50.0f)),
                                  "Search icons", style::kDarkCaption);
    searchHint.SetAlignment(engine::TextAnchor::MiddleLeft);
    searchHint.SetFontSize(22);
    searchHint.SetColor(engine::Color(0.45f, 0.48f, 0.55f, 1.0f));
    search->SetTextComponent(&searchText);
    search->SetPlaceholder(&searchHint);
    game::StyleControl(searchObject, UIComponentType::InputField, 0);
    // Set after the field's style so that this limit is the one that stays.
    search->SetCharacterLimit(24);

    SceneObject& styleObject = Row(panel, "IconStyle", 70.0f, Vector2(160.0f, 50.0f));
    styleObject.GetComponent<engine::RectTransform>()->SetAnchoredPosition(Vector2(120.0f, -70.0f));
    StyledImage(styleObject, style::kField);
    auto* styleDropdown = styleObject.AddComponent<engine::Dropdown>();
    auto& styleCaption = StyledText(Place(styleObject, "Label", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                          Vector2(0, 0), Vector2(150.0f, 50.0f)),
                                    "", style::kDarkCaption);
    styleCaption.SetFontSize(20);
    styleDropdown->SetCaptionText(&styleCaption);
    // Keeps the order of the presentation's styles, because the dropdown's value is later used
    // directly as selectedStyleIndex.
    styleDropdown->AddOptions({presentation->styles.begin(), presentation->styles.end()});
    // Its options are the browser's styles: the style record keeps them.
    game::StyleControl(styleObject, UIComponentType::DropDown, 1);

    engine::Ref<engine::InputField> searchRef = search;
    engine::Ref<engine::Dropdown> styleRef = styleDropdown;
    // Reads both controls whenever either changes and ignores the event's argument, so a new
    // search keeps the chosen style and the other way round. The listeners are added after options
    // and style are in place, so setting those up does not filter.
    auto refilter = [gridRef, searchRef, styleRef] {
        if (gridRef && searchRef && styleRef) gridRef->Filter(searchRef->GetText(), styleRef->Value());
    };
    search->OnValueChanged().AddListener([refilter](const std::string&) { refilter(); });
    styleDropdown->OnValueChanged().AddListener([refilter](int) { refilter(); });

    // 5 by 5 cells of 78 units form a 390-unit square from 134 to 524 below the panel's top. The
    // page buttons begin at 528, so larger cells or another row need more room.
    constexpr int kColumns = 5, kRows = 5;
    constexpr float kCell = 78.0f;
    SceneObject& cells = Row(panel, "IconCells", 134.0f, Vector2(kColumns * kCell, kRows * kCell));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            // Row by row: r = 1, c = 2 gives index 7, named "IconCell 8" and placed at (156, -78).
            // Each cell is 6 units smaller than its step, which makes the gaps.
            const int i = r * kColumns + c;
            SceneObject& cell = Place(cells, "IconCell " + std::to_string(i + 1), Vector2(0, 1), Vector2(0, 1),
                                      Vector2(c * kCell, -r * kCell), Vector2(kCell - 6.0f, kCell - 6.0f));
            StyledImage(cell, style::kTrack).SetRaycastTarget(false);
            auto& glyph = StyledText(Place(cell, "Glyph", Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f), Vector2(0, -4),
                                           Vector2(kCell - 6.0f, 46.0f)),
                                     "", style::kIcon);
            glyph.SetFontSize(30);
            auto& name = StyledText(Place(cell, "Name", Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0, 3),
                                          Vector2(kCell - 10.0f, 20.0f)),
                                    "", style::kBody);
            name.SetFontSize(11);
            // Wraps long icon names inside the cell instead of letting them run into the next one.
            name.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
            // Pushed together, once per cell, so that both lists keep the same index for Refresh.
            grid->Glyphs.push_back(&glyph);
            grid->Labels.push_back(&name);
        }

    SceneObject& prev = Place(panel, "PrevPage", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(20, 18),
                              Vector2(64.0f, 54.0f));
    // The empty caption makes IconButton centre the arrow.
    IconButton(prev, runtime, "chevron-left", "", style::kSecondaryImage, style::kQuiet, [gridRef] {
        if (gridRef) gridRef->Page(-1);
    });
    SceneObject& next = Place(panel, "NextPage", Vector2(1.0f, 0.0f), Vector2(1.0f, 0.0f), Vector2(-20, 18),
                              Vector2(64.0f, 54.0f));
    IconButton(next, runtime, "chevron-right", "", style::kSecondaryImage, style::kQuiet, [gridRef] {
        if (gridRef) gridRef->Page(1);
    });
    // Fits between the arrows: each takes 20 + 64 = 84 units of the 440-unit panel, leaving 272
    // for this 270-unit label.
    auto& page = StyledText(Place(panel, "PageLabel", Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(0, 18),
                                  Vector2(270.0f, 54.0f)),
                            "", style::kBody);
    page.SetFontSize(18);
    grid->PageLabel = &page;
}

void BuildHud(SceneObject& canvas, engine::Runtime& runtime, const Layout& layout) {
    // On a tall screen the title sits below the corner buttons instead of between them.
    StyledText(Place(canvas, "ShowcaseTitle", Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f),
                     Vector2(0, layout.portrait ? -22.0f : -14.0f), Vector2(layout.portrait ? 420.0f : 700.0f, 74.0f)),
               "Depot Drive", style::kTitle);

    // Top left: settings and pause, and a locked item.
    const char* icons[] = {"gear", "pause", "lock"};
    // Runs parallel to the icons above, entry for entry; the loop's bound of 3 has to match both.
    const char* names[] = {"SettingsButton", "PauseButton", "LockBadge"};
    for (int i = 0; i < 3; ++i) {
        // Squares of 64 units at steps of 78 have left edges at 28, 106 and 184, with gaps of 14.
        SceneObject& b = Place(canvas, names[i], Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
                               Vector2(28.0f + i * 78.0f, -14.0f), Vector2(64.0f, 64.0f));
        IconButton(b, runtime, icons[i], "", i == 2 ? style::kSecondaryImage : style::kPrimaryImage, style::kQuiet,
                   nullptr);
    }
    // Top right: the coin balance with a pulsing coin.
    SceneObject& wallet = Place(canvas, "CoinWallet", Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(-28, -18),
                                Vector2(220.0f, 58.0f));
    StyledImage(wallet, style::kPanel);
    // The centre pivot lies 30 units in from the wallet's left edge, so the badge spans 3 to 57
    // and the count can start at 66. The pulse added below scales it around its own centre, taking
    // the glyph along.
    SceneObject& badge = Place(wallet, "CoinBadge", Vector2(0.0f, 0.5f), Vector2(0.5f, 0.5f), Vector2(30, 0),
                               Vector2(54.0f, 54.0f));
    StyledImage(badge, style::kKnob).SetColor(engine::Color(1.0f, 0.83f, 0.3f, 1.0f));
    auto& coinGlyph = StyledText(Fill(badge, "Icon"), IconText(runtime, "coins"), style::kIcon);
    coinGlyph.SetFontSize(28);
    coinGlyph.SetColor(engine::Color(0.72f, 0.42f, 0.02f, 1.0f));
    auto* pulse = badge.AddComponent<game::ScaleUpDown>();
    pulse->length = 0.12f;
    pulse->scalingSpeed = 0.2f;
    StyledText(Place(wallet, "CoinCount", Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f), Vector2(66, 0),
                     Vector2(140.0f, 58.0f)),
               "12,450", style::kCoins);

    // Bottom: a banner that fades in, stays, and fades out again.
    SceneObject& banner = Place(canvas, "FadeBanner", Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f), Vector2(-10, 22),
                                Vector2(340.0f, 58.0f));
    // Starts invisible, so the banner does not flash up before the first fade-in, half a second
    // later.
    banner.AddComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
    StyledImage(banner, style::kBanner);
    StyledText(Fill(banner, "BannerText"), "New truck unlocked!", style::kDarkCaption);
    auto* fade = banner.AddComponent<game::HDK_UIFade>();
    fade->FadeSpeed = 2.0f;
    auto* cycle = banner.AddComponent<game::FadeInOutAdvanced>();
    cycle->StartDelay = 0.5f;
    cycle->VisibleDuration = 3.0f;
    cycle->FadeDuration = 1.5f;
    cycle->Count = 1000;
}

}  // namespace

// The screen's shape is read once, so turning the device later does not rearrange anything. The
// canvas must already carry a CanvasScaler, since it is used without a check.
void BuildUiShowcaseScene(engine::Scene& scene) {
    engine::Runtime& runtime = scene.GetRuntime();
    SceneObject& canvas = parts::Canvas(scene);
    Layout layout;
    const Vector2 screen = engine::UiScreen::Of(runtime).Size();
    // Strictly taller than wide: 1080 x 1920 is portrait, while a square screen gets the wide
    // layout.
    layout.portrait = screen.y > screen.x;
    auto* scaler = canvas.GetComponent<engine::CanvasScaler>();
    if (layout.portrait) {
        // Matched to the width of two panels side by side; the height that leaves is plenty.
        scaler->SetReferenceResolution(Vector2(960.0f, 1600.0f));
        // 0 matches the width alone: a 1080-pixel-wide screen is scaled by 1080 / 960 = 1.125, so
        // 1920 pixels of height give about 1707 units.
        scaler->SetMatchWidthOrHeight(0.0f);
    } else {
        // Matched to the height: a wider phone gets more room between the columns, never less height.
        scaler->SetMatchWidthOrHeight(1.0f);
    }
    // The builders share only the canvas, runtime and layout; none looks up objects made by
    // another.
    BuildHud(canvas, runtime, layout);
    BuildControlsPanel(canvas, runtime, layout);
    BuildRewardView(canvas, runtime, layout);
    BuildIconBrowser(canvas, runtime, layout);
}

}  // namespace content

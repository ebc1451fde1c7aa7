/*
 * Keeps a chosen index within a list of options, mirrors its text in a caption and builds a popup
 * list on demand. Show creates a separate root canvas holding a blocker and a panel of buttons; a
 * button leads to Pick, which sets the value and then calls Hide, while the blocker calls Hide
 * alone. list_ is the only record of the popup: it is set before the popup is filled and cleared
 * before the root is destroyed.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace {

constexpr float kListPadding = 2.0f;
constexpr float kCheckWidth = 18.0f;

// Closes the open list when the player clicks beside it.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
  public:
    void SetOwner(Dropdown* owner) { owner_ = owner; }
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner_.Get()) d->Hide();
    }

  private:
    Ref<Dropdown> owner_;
};

const Canvas* RootCanvasAbove(const SceneObject& object) {
    // Overwritten on the way up, so the topmost enabled canvas wins, not the nearest.
    const Canvas* root = nullptr;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        for (Canvas* c : t->GetObject().GetComponents<Canvas>())
            if (c->Enabled()) root = c;
    return root;
}

Text* AddLabel(SceneObject& parent, const std::string& name, const std::string& text, const Text* style) {
    SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto* label = o->AddComponent<Text>();
    label->SetText(text);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetRaycastTarget(false);
    label->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    if (style) {
        label->SetFont(style->Font());
        label->SetFontSize(style->FontSize());
        label->SetStyle(style->Style());
        label->SetColor(style->GetColor());
    }
    return label;
}

}  // namespace

bool Dropdown::IsExpanded() const {
    return static_cast<bool>(list_);
}
SceneObject* Dropdown::ListObject() const {
    return list_.Get();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Clamps the old index to the new list and runs the handlers if that moves it: index 4 with
    // three new options becomes 2. An index that still fits stays silent, though its text may
    // differ.
    Set(value_, true);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Assigned directly, so the change handlers do not run.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // Never below 0, so the clamp has a valid range and an empty list gives value 0.
    int last = std::max(static_cast<int>(options_.size()) - 1, 0);
    int v = std::clamp(value, 0, last);
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

Text* Dropdown::CaptionText() const {
    return caption_.Get();
}

void Dropdown::SetCaptionText(Text* text) {
    caption_ = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.Get())
        caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[value_].text : std::string());
}

void Dropdown::Show() {
    if (list_ || !IsInteractable()) return;
    const Canvas* canvas = RootCanvasAbove(GetObject());
    if (!canvas) {
        GetLog().Warning("Dropdown '" + Name() + "' is not on a canvas; its list cannot open");
        return;
    }
    Scene& scene = GetObject().GetScene();
    const float scale = canvas->ScaleFactor();
    const Vector2 screen = UiScreen::Of(GetRuntime()).Size();
    const Rect mine = RectTransform::ScreenRectOf(GetObject());

    SceneObject* root = scene.CreateObject("Dropdown List");
    root->AddComponent<Canvas>()->SetSortingOrder(kListSortingOrder);
    if (auto* scaler = canvas->GetComponent<CanvasScaler>()) {
        auto* copy = root->AddComponent<CanvasScaler>();
        copy->SetUiScaleMode(scaler->UiScaleMode());
        copy->SetScaleFactor(scaler->ScaleFactor());
        copy->SetReferenceResolution(scaler->ReferenceResolution());
        copy->SetScreenMatchMode(scaler->GetScreenMatchMode());
        copy->SetMatchWidthOrHeight(scaler->MatchWidthOrHeight());
    }
    // Everything below hangs under this root, so destroying it removes the whole popup.
    list_ = root;

    // Created before the panel, so it comes earlier in draw order and later in hit testing: items
    // win where the two overlap.
    SceneObject* blocker = scene.CreateObject("Blocker", &root->GetTransform());
    blocker->AddComponent<RectTransform>()->Stretch();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    blocker->AddComponent<DropdownBlocker>()->SetOwner(this);

    auto* own = GetComponent<RectTransform>();
    float row = itemHeight_ > 0.0f ? itemHeight_ : (own ? own->GetRect().height : 0.0f);
    if (row <= 0.0f) row = 20.0f;
    const int count = static_cast<int>(options_.size());
    // The screen rect is in pixels and the panel in canvas units. Three rows of 20 need 64 units,
    // which at scale 2 takes 128 pixels beneath the dropdown.
    const float width = mine.width / scale, height = count * row + 2.0f * kListPadding;
    // Below the dropdown where the screen leaves room, else above it.
    const bool below = mine.y >= height * scale;
    SceneObject* panel = scene.CreateObject("List", &root->GetTransform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    // The pivot sits on the edge that touches the dropdown, so the panel grows away from it.
    panelRect->SetPivot(Vector2(0.0f, below ? 1.0f : 0.0f));
    panelRect->SetSizeDelta(Vector2(width, height));
    float edge = below ? mine.YMin() : mine.YMax();
    // Counted from the screen centre: on an 800 pixel wide screen at scale 2, a left edge at 500
    // gives (500 - 400) / 2 = 50.
    panelRect->SetAnchoredPosition(
        Vector2((mine.x - screen.x * 0.5f) / scale, (edge - screen.y * 0.5f) / scale));
    panel->AddComponent<Image>()->SetColor(Color::White());

    const Text* style = caption_.Get();
    Ref<Dropdown> self(this);
    for (int i = 0; i < count; ++i) {
        SceneObject* item =
            scene.CreateObject("Item " + std::to_string(i) + ": " + options_[i].text, &panel->GetTransform());
        auto* itemRect = item->AddComponent<RectTransform>();
        itemRect->SetAnchorMin(Vector2(0.0f, 1.0f));
        itemRect->SetAnchorMax(Vector2(1.0f, 1.0f));
        itemRect->SetPivot(Vector2(0.5f, 1.0f));
        itemRect->SetSizeDelta(Vector2(-2.0f * kListPadding, row));
        // Offsets run down from the panel's top edge: with rows of 20, item 2 starts at -42.
        itemRect->SetAnchoredPosition(Vector2(0.0f, -kListPadding - i * row));
        item->AddComponent<Image>()->SetColor(Color::White());
        auto* button = item->AddComponent<Button>();
        ColorBlock colors = button->Colors();
        colors.highlightedColor = Color(0.8f, 0.88f, 1.0f, 1.0f);
        colors.selectedColor = colors.highlightedColor;
        button->SetColors(colors);
        button->OnClick().AddListener([self, i] {
            if (Dropdown* d = self.Get()) d->Pick(i);
        });
        Text* label = AddLabel(*item, "Item Label", options_[i].text, style);
        label->GetObject().AddComponent<RectTransform>()->Stretch(Vector2(kCheckWidth, 0.0f),
                                                                  Vector2(-4.0f, 0.0f));
        if (i == value_) {
            Text* check = AddLabel(*item, "Item Checkmark", "\xE2\x9C\x93", style);
            auto* checkRect = check->GetObject().AddComponent<RectTransform>();
            checkRect->Stretch();
            // Pulling the right anchor to the left edge turns the full stretch into a column of
            // fixed width, as tall as the item.
            checkRect->SetAnchorMax(Vector2(0.0f, 1.0f));
            checkRect->SetSizeDelta(Vector2(kCheckWidth, 0.0f));
            checkRect->SetAnchoredPosition(Vector2(kCheckWidth * 0.5f + 2.0f, 0.0f));
            check->SetAlignment(TextAnchor::MiddleCenter);
        }
    }
}

void Dropdown::Hide() {
    SceneObject* list = list_.Get();
    // Cleared first, so IsExpanded is false at once and a second Hide finds nothing to destroy.
    list_.Reset();
    if (list && !list->IsDestroyed()) GetRuntime().Destroy(list);
}

void Dropdown::Pick(int index) {
    // The handlers run while the list is still open; picking the current value runs none but still
    // closes it.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    // The list is a root object of its own and would stay on screen if only the dropdown went
    // away.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine

#include "content/scenes/MenuWidgets.h"

#include "content/scenes/MenuArt.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace content::widgets {

using engine::Color;
using engine::Vector2;

engine::RectTransform* Place(engine::SceneObject& o, Vector2 anchor, Vector2 pivot, Vector2 position,
                             Vector2 size) {
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) rect = o.AddComponent<engine::RectTransform>();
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

engine::Image& Picture(engine::SceneObject& o, const char* sprite, const Color& color, bool sliced) {
    auto* image = o.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetType(sliced ? engine::ImageType::Sliced : engine::ImageType::Simple);
    image->SetColor(color);
    return *image;
}

engine::SceneObject& Face(engine::SceneObject& parent, const std::string& name, const Color& color) {
    engine::SceneObject& face = Child(parent, name);
    face.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, kDepth), Vector2(0.0f, 0.0f));
    Picture(face, art::kCard, color).SetRaycastTarget(false);
    return face;
}

engine::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text, int size,
                      const Color& color, bool shadow) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>()->Stretch();
    auto* label = o.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    if (shadow) {
        auto* s = o.AddComponent<engine::Shadow>();
        s->SetEffectColor(Color(0.0f, 0.0f, 0.0f, 0.35f));
        s->SetEffectDistance(Vector2(0.0f, -3.0f));
    }
    return *label;
}

engine::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           int fontSize, const Color& face, const Color& base,
                           std::function<void()> onClick) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>();
    Picture(o, art::kCard, base);
    auto* button = o.AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick));
    engine::SceneObject& top = Face(o, "Face", face);
    Caption(top, "Caption", caption, fontSize, Color(1.0f, 1.0f, 1.0f, 1.0f));
    button->SetTargetGraphic(top.GetComponent<engine::Image>());
    return *button;
}

engine::Slider& TrackSlider(engine::SceneObject& parent, const std::string& name, const Color& fill,
                            float minValue, float maxValue) {
    engine::SceneObject& o = Child(parent, name);
    o.AddComponent<engine::RectTransform>();
    engine::SceneObject& track = Child(o, "Track");
    track.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 12.0f), Vector2(0.0f, -12.0f));
    Picture(track, art::kCard, Color(0.05f, 0.09f, 0.18f, 1.0f));  // takes the taps along the slider

    engine::SceneObject& fillArea = Child(o, "FillArea");
    fillArea.AddComponent<engine::RectTransform>()->Stretch(Vector2(0.0f, 12.0f), Vector2(0.0f, -12.0f));
    engine::SceneObject& fillObject = Child(fillArea, "Fill");
    auto* fillRect = fillObject.AddComponent<engine::RectTransform>();
    fillRect->SetSizeDelta(Vector2(0.0f, 0.0f));  // the slider moves its anchors; it fills between them
    Picture(fillObject, art::kCard, fill).SetRaycastTarget(false);

    engine::SceneObject& handleArea = Child(o, "HandleSlideArea");
    handleArea.AddComponent<engine::RectTransform>()->Stretch(Vector2(20.0f, 0.0f), Vector2(-20.0f, 0.0f));
    engine::SceneObject& handleObject = Child(handleArea, "Handle");
    auto* handleRect = handleObject.AddComponent<engine::RectTransform>();
    handleRect->SetSizeDelta(Vector2(44.0f, 0.0f));
    Picture(handleObject, art::kCard, Color(1.0f, 1.0f, 1.0f, 1.0f));

    auto* slider = o.AddComponent<engine::Slider>();
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetFillRect(fillRect);
    slider->SetHandleRect(handleRect);
    slider->SetTargetGraphic(handleObject.GetComponent<engine::Image>());
    return *slider;
}

}  // namespace content::widgets

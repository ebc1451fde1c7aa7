#include "content/scenes/SceneParts.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::parts {

namespace {

constexpr float kRowHeight = 70.0f;

// Places `o` as the next row of its parent's column, top down, centred.
void NextRow(engine::SceneObject& o, const engine::Vector2& size) {
    engine::Transform* parent = o.GetTransform().Parent();
    int row = 0;
    if (parent)
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (&parent->GetChild(i)->GetObject() != &o && parent->GetChild(i)->GetObject().GetComponent<engine::RectTransform>())
                ++row;
    auto* rect = o.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    rect->SetPivot(engine::Vector2(0.5f, 1.0f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -40.0f - row * kRowHeight));
}

}  // namespace

engine::SceneObject& Canvas(engine::Scene& scene) {
    // The screens have no 3D world: a camera only clears the background behind the UI.
    auto* camera = scene.CreateObject("ScreenCamera")->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.11f, 0.16f, 0.24f, 1.0f));

    engine::SceneObject* o = scene.CreateObject("Canvas");
    o->AddComponent<engine::Canvas>();
    auto* scaler = o->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::Vector2(1280.0f, 720.0f));
    scaler->SetMatchWidthOrHeight(0.5f);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return *o;
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    int fontSize) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    if (parent.GetComponent<engine::Button>())
        o->AddComponent<engine::RectTransform>()->Stretch();  // a caption fills its button
    else
        NextRow(*o, engine::Vector2(1000.0f, fontSize * 1.6f));
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return *label;
}

engine::Button& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       std::function<void()> onClick) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    NextRow(*o, engine::Vector2(320.0f, 56.0f));
    o->AddComponent<engine::Image>()->SetColor(engine::Color(0.93f, 0.55f, 0.13f, 1.0f));
    auto* button = o->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick));
    Label(*o, "Caption", caption, 22);
    return *button;
}

}  // namespace content::parts

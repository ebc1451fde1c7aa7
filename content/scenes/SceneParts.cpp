#include "content/scenes/SceneParts.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace content::parts {

namespace {

constexpr float kRowHeight = 70.0f;
// Over every screen's own canvas.
constexpr int kDialogueSortingOrder = 100;

// Places `o` as the next row of its parent's column, top down, centred; a width of 0 spans the
// parent less a margin on each side.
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
    if (size.x <= 0.0f) {
        rect->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(engine::Vector2(-80.0f, size.y));
    } else {
        rect->SetSizeDelta(size);
    }
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -40.0f - row * kRowHeight));
}

engine::Canvas& ScaledCanvas(engine::SceneObject& o) {
    auto* canvas = o.AddComponent<engine::Canvas>();
    auto* scaler = o.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::Vector2(1280.0f, 720.0f));
    // Expand, turned with the screen: 1280 x 720 (720 x 1280 held upright) always fits whole, so the
    // short side is 720 units on every phone and a control keeps a finger's size either way round.
    scaler->SetScreenMatchMode(engine::ScreenMatchMode::Expand);
    scaler->SetTurnReferenceWithScreen(true);
    if (!o.GetComponent<engine::RectTransform>()) o.AddComponent<engine::RectTransform>()->Stretch();
    return *canvas;
}

}  // namespace

engine::SceneObject& Canvas(engine::Scene& scene) {
    // A menu screen has no 3D world; a world scene's own camera must not be painted over.
    if (!scene.FindObjectOfType<engine::Camera>(true)) {
        auto* camera = scene.CreateObject("ScreenCamera")->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.11f, 0.16f, 0.24f, 1.0f));
        camera->SetDepth(-100.0f);  // under any camera a level adds later
    }
    engine::SceneObject* o = scene.CreateObject("Canvas");
    ScaledCanvas(*o);
    return *o;
}

engine::SceneObject& Dialogue(engine::SceneObject& root, const std::string& question) {
    ScaledCanvas(root).SetSortingOrder(kDialogueSortingOrder);
    engine::Scene& scene = root.GetScene();
    engine::SceneObject* cover = scene.CreateObject("Cover", &root.GetTransform());
    cover->AddComponent<engine::RectTransform>()->Stretch();
    widgets::StyledImage(*cover, widgets::record::kDim);
    widgets::FadeInOut(root);

    engine::SceneObject* panel = scene.CreateObject("Panel", &root.GetTransform());
    Place(*panel, engine::Vector2(0.5f, 0.5f), engine::Vector2::Zero(), engine::Vector2(680.0f, 300.0f));
    widgets::Card(*panel);
    widgets::PopIn(*panel);
    engine::SceneObject* line = scene.CreateObject("Question", &panel->GetTransform());
    Place(*line, engine::Vector2(0.5f, 1.0f), engine::Vector2(0.0f, -34.0f), engine::Vector2(620.0f, 140.0f));
    engine::Text& text = widgets::StyledText(*line, question, widgets::record::kHeading);
    text.SetFontSize(32);
    text.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text.SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return *panel;
}

engine::Button& DialogueButton(engine::SceneObject& panel, const std::string& name, const std::string& caption,
                               int slot, std::function<void()> onClick) {
    // The first answer in the game's orange, the other in navy.
    const engine::Color face = slot == 0 ? engine::Color(1.0f, 0.67f, 0.15f, 1.0f) : engine::Color(0.22f, 0.36f, 0.58f, 1.0f);
    const engine::Color base = slot == 0 ? engine::Color(0.80f, 0.40f, 0.06f, 1.0f) : engine::Color(0.13f, 0.22f, 0.38f, 1.0f);
    engine::Button& button = widgets::PushButton(panel, name, caption, 28, face, base, std::move(onClick));
    Place(button.GetObject(), engine::Vector2(slot == 0 ? 0.0f : 1.0f, 0.0f),
          engine::Vector2(slot == 0 ? 40.0f : -40.0f, 32.0f), engine::Vector2(270.0f, 78.0f));
    return button;
}

engine::RectTransform& Place(engine::SceneObject& o, const engine::Vector2& anchor,
                             const engine::Vector2& position, const engine::Vector2& size) {
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) rect = o.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    int fontSize) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    if (parent.GetComponent<engine::Selectable>())
        o->AddComponent<engine::RectTransform>()->Stretch();  // a caption fills its control
    else
        NextRow(*o, engine::Vector2(0.0f, fontSize * 1.6f));
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Long lines wrap on a narrow screen and grow about their middle rather than lose a line.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    return *label;
}

engine::Button& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       std::function<void()> onClick) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    NextRow(*o, engine::Vector2(320.0f, 56.0f));
    // The menus' raised orange button; its caption stays a direct child, above the face's lip.
    widgets::StyledImage(*o, widgets::record::kButtonBase, engine::Color(0.80f, 0.40f, 0.06f, 1.0f));
    auto* button = o->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick));
    engine::SceneObject& face = widgets::Face(*o, "Face", engine::Color(1.0f, 0.67f, 0.15f, 1.0f));
    button->SetTargetGraphic(face.GetComponent<engine::Image>());
    engine::Text& label = Label(*o, "Caption", caption, 22);
    label.GetObject().GetComponent<engine::RectTransform>()->Stretch(engine::Vector2(0.0f, widgets::kDepth),
                                                                      engine::Vector2::Zero());
    label.SetStyle(engine::FontStyle::Bold);
    label.SetRaycastTarget(false);
    widgets::StyledButton(*o, widgets::record::kPush);
    return *button;
}

}  // namespace content::parts

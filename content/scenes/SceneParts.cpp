#include "content/scenes/SceneParts.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::parts {

engine::SceneObject& Canvas(engine::Scene& scene) {
    return *scene.CreateObject("Canvas");
}

engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    int fontSize) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    auto* label = o->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return *label;
}

engine::Button& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       std::function<void()> onClick) {
    engine::SceneObject* o = parent.GetScene().CreateObject(name, &parent.GetTransform());
    o->AddComponent<engine::Image>()->SetSprite("ButtonBackground");
    auto* button = o->AddComponent<engine::Button>();
    button->OnClick().AddListener(std::move(onClick));
    Label(*o, "Caption", caption, 20);
    return *button;
}

}  // namespace content::parts

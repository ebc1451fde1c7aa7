#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Small builders for the UI pieces every scene uses.
namespace content::parts {

// The screen's root object for its UI.
engine::SceneObject& Canvas(engine::Scene& scene);
// A text label object under `parent`.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    int fontSize = 24);
// A button with a caption; `onClick` runs on each click.
engine::Button& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       std::function<void()> onClick);

}  // namespace content::parts

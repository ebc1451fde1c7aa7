#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class RectTransform;
class Text;
struct Vector2;
}  // namespace engine

// Small builders for the UI pieces every scene uses.
namespace content::parts {

// The screen's root object for its UI. The canvas keeps the 1280 x 720 reference area whole on any
// screen (a phone's 2340 x 1080 gets a wider canvas, a portrait phone a taller one). A scene without
// a camera of its own gets one that only clears the background behind the UI.
engine::SceneObject& Canvas(engine::Scene& scene);
// Makes the root of a dialogue template a screen of its own, drawn over the scene's canvases: a dim
// cover over the whole screen takes every pointer, so nothing underneath can be clicked, and a
// panel in the middle asks `question`. Returns the panel, for the dialogue's buttons (DialogueButton).
engine::SceneObject& Dialogue(engine::SceneObject& root, const std::string& question);
// A button on a dialogue's panel: `slot` 0 on the left, 1 on the right.
engine::Button& DialogueButton(engine::SceneObject& panel, const std::string& name, const std::string& caption,
                               int slot, std::function<void()> onClick);
// Places `o` at `anchor` of its parent (fractions, also the pivot), `position` canvas units from it,
// `size` big.
engine::RectTransform& Place(engine::SceneObject& o, const engine::Vector2& anchor,
                             const engine::Vector2& position, const engine::Vector2& size);
// A text label object under `parent`: the caption filling a control, or the next row of a column.
engine::Text& Label(engine::SceneObject& parent, const std::string& name, const std::string& text,
                    int fontSize = 24);
// A button with a caption; `onClick` runs on each click.
engine::Button& Button(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                       std::function<void()> onClick);

}  // namespace content::parts

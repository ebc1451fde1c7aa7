#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The menus' drawn controls: raised rounded buttons, cards and captions on the pictures of MenuArt
// (which must be drawn first: art::EnsureMenuArt). Sizes are canvas units.
namespace content::widgets {

// The lower edge of a raised face: the base below it reads as the control's thickness.
inline constexpr float kDepth = 8.0f;

// A rectangle of `size` at `position` from one anchor point of the parent, placed by `pivot`.
engine::RectTransform* Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot,
                             engine::Vector2 position, engine::Vector2 size);
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name);
// A tinted picture; sliced pictures keep their rounded corners at any size.
engine::Image& Picture(engine::SceneObject& o, const char* sprite, const engine::Color& color,
                       bool sliced = true);
// A rounded face filling the parent but for kDepth at the bottom; it takes no taps.
engine::SceneObject& Face(engine::SceneObject& parent, const std::string& name, const engine::Color& color);
// Bold, centred text filling the parent, with a soft drop shadow unless `shadow` is false.
engine::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text, int size,
                      const engine::Color& color, bool shadow = true);
// A raised button with a bold caption; its face darkens while pressed. Place it afterwards.
engine::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           int fontSize, const engine::Color& face, const engine::Color& base,
                           std::function<void()> onClick);
// A horizontal slider: a dark track, a coloured fill and a round white handle.
engine::Slider& TrackSlider(engine::SceneObject& parent, const std::string& name, const engine::Color& fill,
                            float minValue, float maxValue);

}  // namespace content::widgets

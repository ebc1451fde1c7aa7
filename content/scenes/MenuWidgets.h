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

// The menus' drawn controls: raised rounded buttons, cards and captions. Sprites, type, effects and
// press states come from the current UI style (the "Depot Drive" style's "Menu ..." records), so a
// style change restyles every screen built here; the colour of a role (a green Play, a red Exit) is
// the caller's. MenuArt's pictures (art::EnsureMenuArt) serve the marks, rings and the padlock.
// Sizes are canvas units. Call these while a scene or template is built: records are copied then.
namespace content::widgets {

// The lower edge of a raised face: the base below it reads as the control's thickness.
inline constexpr float kDepth = 8.0f;

// The style records the menus use, by name.
namespace record {
inline constexpr const char* kTitle = "Menu Title";
inline constexpr const char* kHeading = "Menu Heading";
inline constexpr const char* kCaption = "Menu Caption";
inline constexpr const char* kLabel = "Menu Label";
inline constexpr const char* kIcon = "Menu Icon";
inline constexpr const char* kCard = "Menu Card";
inline constexpr const char* kButtonBase = "Menu Button Base";
inline constexpr const char* kButtonFace = "Menu Button Face";
inline constexpr const char* kDim = "Menu Dim";
inline constexpr const char* kChip = "Menu Chip";
inline constexpr const char* kPush = "Menu Push";
}  // namespace record

// The title sizes, as fractions of the style's title size: the main menu's name, a screen's title,
// a dialogue's title, a section's heading.
enum class TitleScale { Game, Screen, Dialogue, Section };
float ScaleOf(TitleScale scale);

// A rectangle of `size` at `position` from one anchor point of the parent, placed by `pivot`.
engine::RectTransform* Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot,
                             engine::Vector2 position, engine::Vector2 size);
engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name);
// A tinted picture; sliced pictures keep their rounded corners at any size.
engine::Image& Picture(engine::SceneObject& o, const char* sprite, const engine::Color& color,
                       bool sliced = true);
// An image styled by the named image record; a `tint` given replaces the record's colour.
engine::Image& StyledImage(engine::SceneObject& o, const char* styleRecord);
engine::Image& StyledImage(engine::SceneObject& o, const char* styleRecord, const engine::Color& tint);
// The button on `o` takes the named button record's transition and press and disabled tints.
void StyledButton(engine::SceneObject& o, const char* styleRecord);
// A text styled by the named text record.
engine::Text& StyledText(engine::SceneObject& o, const std::string& text, const char* styleRecord);
// A rounded card (the style's card) on `o`, tinted when `tint` is given.
engine::Image& Card(engine::SceneObject& o);
engine::Image& Card(engine::SceneObject& o, const engine::Color& tint);
// A rounded face filling the parent but for kDepth at the bottom; it takes no taps.
engine::SceneObject& Face(engine::SceneObject& parent, const std::string& name, const engine::Color& color);
// Bold, centred text filling the parent, with a soft drop shadow unless `shadow` is false.
engine::Text& Caption(engine::SceneObject& parent, const std::string& name, const std::string& text, int size,
                      const engine::Color& color, bool shadow = true);
// A title filling `o`: the style's title record at a size of the scale.
engine::Text& Title(engine::SceneObject& o, const std::string& text, TitleScale scale);
// A raised button with a bold caption; its face darkens while pressed and greys out while the button
// is not interactable. Place it afterwards.
engine::Button& PushButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                           int fontSize, const engine::Color& face, const engine::Color& base,
                           std::function<void()> onClick);
// The same with an icon-font glyph left of the caption (or alone, centred, when the caption is empty).
engine::Button& IconPushButton(engine::SceneObject& parent, const std::string& name, const std::string& glyph,
                               const std::string& caption, int fontSize, const engine::Color& face,
                               const engine::Color& base, std::function<void()> onClick);
// A horizontal slider: a dark track, a coloured fill and a round white handle.
engine::Slider& TrackSlider(engine::SceneObject& parent, const std::string& name, const engine::Color& fill,
                            float minValue, float maxValue);

// A modal screen over the canvas: a dimmed cover that takes every tap meant for the screen under it,
// and a card in its middle. It fades in and the card pops in each time it is shown; hidden through
// game::HideView it fades out. Inactive objects stay as they are: the caller decides when it shows.
struct Modal {
    engine::SceneObject& dialog;
    engine::SceneObject& card;
};
Modal ModalCard(engine::SceneObject& canvas, const std::string& name, const std::string& cardName,
                engine::Vector2 cardSize);

// Show and hide animations, on unscaled time (the level's screens show with its clock held).
// A view that fades in whenever it is shown and fades out when hidden through game::HideView.
void FadeInOut(engine::SceneObject& view);
// A card that grows into place from a little smaller whenever it is shown.
void PopIn(engine::SceneObject& card);
// A panel that slides in from `offset` (canvas units from its place) and fades in whenever it is
// shown, and slides back out and fades when hidden through game::HideView.
void SlideInOut(engine::SceneObject& panel, engine::Vector2 offset);

}  // namespace content::widgets

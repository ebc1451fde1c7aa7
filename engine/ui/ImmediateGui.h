#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Runtime;

// How a label wants its text drawn; the panels' own look where left at 0 / unset.
struct GuiStyle {
    // Pixels; 0 for the panels' default size.
    int fontSize = 0;
    bool hasTextColor = false;
    Color textColor = Color::White();

    static GuiStyle Of(int fontSize, const Color& textColor) { return {fontSize, true, textColor}; }
};

// The immediate-mode GUI of developer panels: behaviours call it from OnGUI every frame; each call
// both records an element to draw and answers whether the pointer used it. Coordinates are screen
// pixels from the top-left corner. One per runtime: runtime.Process<ImmediateGui>().
class ImmediateGui {
  public:
    enum class Kind { Label, Box, Button, Toggle, HorizontalScrollbar };
    struct Element {
        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        bool on = false;
        float value = 0.0f, size = 0.0f, left = 0.0f, right = 0.0f;
        GuiStyle style = {};
    };

    explicit ImmediateGui(Runtime& runtime) : runtime_(runtime) {}

    void Label(const Rect& rect, std::string_view text);
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    void Box(const Rect& rect, std::string_view text);
    // True in the frame the button is clicked.
    bool Button(const Rect& rect, std::string_view text);
    // The new value: flipped in the frame it is clicked.
    bool Toggle(const Rect& rect, bool on, std::string_view text);
    // The new value, moved to where a click landed on the bar.
    float HorizontalScrollbar(const Rect& rect, float value, float size, float left, float right);

    // A pointer click, handled by the elements drawn in the next OnGUI pass.
    void QueueClick(const Vector2& point);
    // Clicks the centre of the button with this text as drawn in the last pass; false if there is none.
    bool ClickButton(std::string_view text);
    // Whether a click at this point (top-left origin) lands on a button, toggle or scrollbar of the
    // latest pass, so a forwarded click can be told from one on empty screen.
    bool TakesClickAt(const Vector2& point) const;

    // Elements recorded in the current frame's pass (what the renderer draws).
    const std::vector<Element>& Elements() const;
    // The frame of the latest pass; -1 before any.
    int64_t LastPassFrame() const { return frame_; }

  private:
    void BeginCallInFrame();
    bool TakeClickIn(const Rect& rect, Vector2* where = nullptr);
    void Add(Element e);

    Runtime& runtime_;
    int64_t frame_ = -1;
    std::vector<Element> elements_;
    std::vector<Element> previous_;
    std::vector<Vector2> pendingClicks_;
    std::vector<Vector2> activeClicks_;
};

}  // namespace engine

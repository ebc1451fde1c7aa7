/*
 * Turns a list of immediate-mode GUI elements into rectangles and text in a draw list. Paint goes
 * through the elements in order, flips each rectangle to a y-up screen, and appends the background
 * before the text or marks that belong on top. It keeps no state between calls; hover is worked
 * out afresh from the pointer.
 */
#include "engine/ui/render/ImmediateGuiPainter.h"

#include <algorithm>

#include "engine/ui/render/UiRenderer.h"

namespace engine {

namespace {
const Color kText{0.92f, 0.92f, 0.92f, 1.0f};
const Color kBox{0.08f, 0.08f, 0.08f, 0.72f};
const Color kButton{0.26f, 0.26f, 0.28f, 0.92f};
const Color kButtonHover{0.36f, 0.36f, 0.40f, 0.95f};
const Color kEdge{0.55f, 0.55f, 0.58f, 1.0f};
const Color kTrack{0.14f, 0.14f, 0.15f, 0.85f};
const Color kThumb{0.50f, 0.50f, 0.54f, 1.0f};
const Color kCheck{0.35f, 0.75f, 1.0f, 1.0f};

// The border is a full rectangle with the fill laid over it one pixel in, so the order of the two
// calls matters.
void Framed(UiRenderer& r, UiDrawList& out, const Rect& rect, const Color& fill) {
    r.AddScreenRect(out, rect, kEdge);
    r.AddScreenRect(out, Rect(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2), fill);
}

// The size shrinks by twice `by` and is not clamped, so a side shorter than that comes out
// negative.
Rect Inset(const Rect& r, float by) {
    return Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by);
}
}  // namespace

void ImmediateGuiPainter::Paint(const std::vector<ImmediateGui::Element>& elements, float screenHeight,
                                const Vector2& pointer, UiRenderer& r, UiDrawList& out) {
    for (const ImmediateGui::Element& e : elements) {
        // Elements measure y down from the top. On a 600 high screen, y 10 with height 20 becomes
        // 570. The pointer is compared with the flipped rectangle, so it has to be given with y up
        // as well.
        Rect rect(e.rect.x, screenHeight - e.rect.y - e.rect.height, e.rect.width, e.rect.height);
        switch (e.kind) {
            case ImmediateGui::Kind::Label:
                r.AddScreenText(out, e.text, rect, e.style.fontSize > 0 ? e.style.fontSize : kFontPixels,
                                TextAnchor::UpperLeft, true, e.style.hasTextColor ? e.style.textColor : kText);
                break;
            case ImmediateGui::Kind::Box:
                r.AddScreenRect(out, rect, kBox);
                r.AddScreenText(out, e.text, Inset(rect, 3), kFontPixels, TextAnchor::UpperCenter, true,
                                kText);
                break;
            case ImmediateGui::Kind::Button:
                Framed(r, out, rect, rect.Contains(pointer) ? kButtonHover : kButton);
                r.AddScreenText(out, e.text, Inset(rect, 2), kFontPixels, TextAnchor::MiddleCenter, false,
                                kText);
                break;
            case ImmediateGui::Kind::Toggle: {
                // The box is at most 14 pixels and centred vertically: in a row 20 high it sits 3
                // above the bottom.
                float side = std::min(14.0f, rect.height);
                Rect box(rect.x, rect.y + (rect.height - side) * 0.5f, side, side);
                Framed(r, out, box, kTrack);
                if (e.on) r.AddScreenRect(out, Inset(box, 3), kCheck);
                Rect label(rect.x + side + 4, rect.y, std::max(rect.width - side - 4, 0.0f), rect.height);
                r.AddScreenText(out, e.text, label, kFontPixels, TextAnchor::MiddleLeft, false, kText);
                break;
            }
            case ImmediateGui::Kind::HorizontalScrollbar: {
                r.AddScreenRect(out, rect, kTrack);
                float span = e.right - e.left;
                // An empty range has no thumb position and would divide by zero, so only the track
                // is drawn.
                if (span <= 0.0f || rect.width <= 0.0f) break;
                float from = std::clamp((e.value - e.left) / span, 0.0f, 1.0f);
                // With a range of 0 to 100, value 20 and size 10, the thumb runs from 0.2 to 0.3,
                // or pixels 40 to 60 of a 200 wide track. Using `from` as the lower limit keeps
                // the end from falling before the start.
                float to = std::clamp((e.value + e.size - e.left) / span, from, 1.0f);
                float x0 = rect.x + from * rect.width, x1 = rect.x + to * rect.width;
                // Keeps a thumb for a small size visible; at the right end it stops at the track's
                // edge and may be narrower than 8.
                if (x1 - x0 < 8.0f) x1 = std::min(x0 + 8.0f, rect.XMax());
                r.AddScreenRect(out, Rect(x0, rect.y + 1, x1 - x0, rect.height - 2), kThumb);
                break;
            }
        }
    }
}

}  // namespace engine

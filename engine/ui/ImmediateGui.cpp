/*
 * Records the elements drawn in a frame and hands queued clicks to them. The first drawing call of
 * a frame turns the lists over: the last pass becomes previous_, and the clicks queued since the
 * last turn become active. Buttons, toggles and scrollbars then take active clicks in call order,
 * while the query methods read the recorded lists. Each drawing method has to call
 * BeginCallInFrame before it adds an element or takes a click.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/core/GameClock.h"
#include "engine/core/Runtime.h"

namespace engine {

void ImmediateGui::BeginCallInFrame() {
    int64_t now = runtime_.Clock().FrameCount();
    // Later calls in the same frame stop here, so they append to one pass and share its clicks.
    if (now == frame_) return;
    frame_ = now;
    previous_ = std::move(elements_);
    elements_.clear();
    // Replaces the old active clicks, so one that nothing took is dropped and cannot hit an
    // element drawn later. A click queued after this point waits for the next turn.
    activeClicks_ = std::move(pendingClicks_);
    pendingClicks_.clear();
}

bool ImmediateGui::TakeClickIn(const Rect& rect, Vector2* where) {
    // Takes the oldest matching click; where elements overlap, the one called first gets it.
    auto it = std::find_if(activeClicks_.begin(), activeClicks_.end(),
                           [&](const Vector2& p) { return rect.Contains(p); });
    if (it == activeClicks_.end()) return false;
    if (where) *where = *it;
    activeClicks_.erase(it);  // one element per click
    return true;
}

void ImmediateGui::Add(Element e) {
    elements_.push_back(std::move(e));
}

void ImmediateGui::Label(const Rect& rect, std::string_view text) {
    BeginCallInFrame();
    Add({Kind::Label, rect, std::string(text)});
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    BeginCallInFrame();
    Element e{Kind::Label, rect, std::string(text)};
    e.style = style;
    Add(std::move(e));
}

void ImmediateGui::Box(const Rect& rect, std::string_view text) {
    BeginCallInFrame();
    Add({Kind::Box, rect, std::string(text)});
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text) {
    BeginCallInFrame();
    Add({Kind::Button, rect, std::string(text)});
    return TakeClickIn(rect);
}

bool ImmediateGui::Toggle(const Rect& rect, bool on, std::string_view text) {
    BeginCallInFrame();
    // Done before recording, so the stored element and the return value both show the new state.
    if (TakeClickIn(rect)) on = !on;
    Element e{Kind::Toggle, rect, std::string(text)};
    e.on = on;
    Add(std::move(e));
    return on;
}

float ImmediateGui::HorizontalScrollbar(const Rect& rect, float value, float size, float left, float right) {
    BeginCallInFrame();
    Vector2 at;
    // The width test comes first: it guards the division below and leaves the click for other
    // elements.
    if (rect.width > 0.0f && TakeClickIn(rect, &at)) {
        float t = (at.x - rect.x) / rect.width;
        float span = right - left - size;
        // Centres the thumb on the click: with left 0, right 100 and size 20, a click at t = 0.75
        // gives 75 - 10 = 65, and one at t = 0.98 gives 88, clamped to 80.
        value = left + t * (right - left) - size * 0.5f;
        // std::clamp needs low <= high, so a thumb larger than the range goes to left instead.
        value = span >= 0.0f ? std::clamp(value, left, left + span) : left;
    }
    Element e{Kind::HorizontalScrollbar, rect, {}};
    e.value = value;
    e.size = size;
    e.left = left;
    e.right = right;
    Add(std::move(e));
    return value;
}

void ImmediateGui::QueueClick(const Vector2& point) {
    pendingClicks_.push_back(point);
}

bool ImmediateGui::ClickButton(std::string_view text) {
    // The latest pass first; the one before it if the latest has not drawn that far yet.
    for (const auto* list : {&elements_, &previous_})
        for (const Element& e : *list)
            if (e.kind == Kind::Button && e.text == text) {
                // True means the click was queued, not taken: it reaches the recorded centre in a
                // later pass.
                QueueClick(e.rect.Center());
                return true;
            }
    return false;
}

bool ImmediateGui::TakesClickAt(const Vector2& point) const {
    // The latest pass, or the one before it while the latest has not drawn that far yet.
    const std::vector<Element>& list = elements_.empty() ? previous_ : elements_;
    return std::any_of(list.begin(), list.end(), [&](const Element& e) {
        // Labels and boxes do not call TakeClickIn, so they let clicks past.
        return e.kind != Kind::Label && e.kind != Kind::Box && e.rect.Contains(point);
    });
}

const std::vector<ImmediateGui::Element>& ImmediateGui::Elements() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<Element> none;
    // Inside a frame, this frame's pass; between frames (a screenshot taken after one), the pass of
    // the frame that just ended.
    const GameClock& clock = runtime_.Clock();
    const int64_t drawn = clock.InFrame() ? clock.FrameCount() : clock.FrameCount() - 1;
    // If nothing was drawn in that frame, frame_ is older and the stale elements are held back.
    return frame_ == drawn ? elements_ : none;
}

}  // namespace engine

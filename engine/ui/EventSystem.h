#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystemFrameAttachment;
class Input;
class Runtime;
class SceneObject;

// Turns pointers into UI events, one per runtime (EventSystem::Of; enabling a canvas makes it).
// Every frame, at its very start and right after Input has taken in the frame's events (so handlers
// run before FixedUpdate and Update), it sends the selected object its update, then handles the
// fingers on the screen (or, with none down, the mouse): hit testing with GraphicRaycaster, then
// enter/exit, down/up/click, drag begin/drag/end/drop and scroll to the receivers of EventHandlers.h.
// The mouse takes part only once it moves or a button or the wheel is used, so a finger lifted
// from a phone screen leaves nothing hovered. Releases also reach the ImmediateGui as clicks while
// developer panels draw.
//
// Tests and the scenario runner inject taps with Click / PointerDown / PointerMove / PointerUp: they
// run at once, through the same hit test and dispatch, as a finger of their own.
class EventSystem {
  public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;
    static constexpr int kInjectedPointerId = -100;

    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Of(Runtime& runtime);

    // nullptr when nothing is selected or the selected object is gone.
    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object, then selects the new one (nullptr: none). A call from inside a
    // select or deselect handler is refused with an error line.
    void SetSelectedGameObject(SceneObject* object);
    bool AlreadySelecting() const { return selecting_; }

    // Pixels a pointer must move from its press before a drag begins.
    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Whether the pointer (any, or this one) is over a UI graphic that takes raycasts.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;

    // A tap: press and release at the point. True when a click receiver took it (a control that is
    // not interactable does not count).
    bool Click(const Vector2& screenPoint);
    // A tap at the centre of the named object's rectangle (found as Runtime::Find finds it). False,
    // with a warning, when there is no such active UI object; false also when something else at that
    // point takes the tap, or nothing does.
    bool ClickObject(std::string_view name);
    void PointerDown(const Vector2& screenPoint);
    // Moves the injected pointer, pressed or not; drags what it pressed.
    void PointerMove(const Vector2& screenPoint);
    // Moves there first, then releases.
    void PointerUp(const Vector2& screenPoint);
    // Wheel notches at the point (+y away from the player).
    void Scroll(const Vector2& screenPoint, const Vector2& delta);

    // The frame's pass; the frame attachment calls it.
    void Process();

  private:
    PointerEventData& Pointer(int id);
    void Locate(PointerEventData& p, const Vector2& position);
    void ProcessMouse();
    void ReleaseMouse();
    void ProcessPress(PointerEventData& p);
    // `fingerLike`: a finger or an injected tap, which stops hovering when it lifts.
    void ProcessRelease(PointerEventData& p, bool fingerLike);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void ProcessScroll(PointerEventData& p);
    void HandlePointerExitAndEnter(PointerEventData& p, SceneObject* newEnter);
    void SendUpdateSelected();
    void ForwardToImmediateGui(const Vector2& screenPoint);

    Runtime& runtime_;
    Input& input_;
    std::shared_ptr<EventSystemFrameAttachment> attachment_;
    std::map<int, PointerEventData> pointers_;
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    int dragThreshold_ = 10;
    bool mouseActive_ = false;
    Vector2 lastMouse_;
    bool clicked_ = false;
};

}  // namespace engine

/*
 * Turns mouse, touch and injected pointer input into handler calls on UI objects and keeps the
 * selected object. Each pointer has a PointerEventData, kept by id between calls, that remembers
 * what it hovers, pressed and drags. Process handles one frame: Locate raycasts the position, then
 * the press, release, move and drag steps work on what it found, so Locate has to come first. The
 * injected calls take the same path under an id of their own. ProcessPress sets up the state that
 * the drag and release steps read, and ProcessRelease clears it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystemFrameAttachment.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"

namespace engine {

namespace {
// Two presses on the same object closer than this count as a double click.
constexpr double kMultiClickSeconds = 0.3;

SceneObject* ParentOf(SceneObject* o) {
    Transform* p = o ? o->GetTransform().Parent() : nullptr;
    return p ? &p->GetObject() : nullptr;
}

// The lowest object that is `a` or above it and also `b` or above it.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = ParentOf(x))
        for (SceneObject* y = b; y; y = ParentOf(y))
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime), input_(runtime.Process<Input>()) {
    // Made after Input, so this attachment runs after Input's in every frame.
    attachment_ = std::make_shared<EventSystemFrameAttachment>(*this);
    runtime.AddAttachment(attachment_);
}

EventSystem::~EventSystem() {
    // The attachment was built on this object and is shared with the runtime, so it is detached
    // before the object goes.
    attachment_->Detach();
}

EventSystem& EventSystem::Of(Runtime& runtime) {
    return runtime.Process<EventSystem>();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    // A handler run by this call that tries to change the selection again is refused with an
    // error, so the selection cannot change halfway.
    if (selecting_) {
        runtime_.GetLog().Error("Attempting to select '" +
                                (object ? object->Name() : std::string("nothing")) +
                                "' while already selecting an object");
        return;
    }
    SceneObject* old = selected_.Get();
    if (old == object) return;
    selecting_ = true;
    BaseEventData data;
    data.eventSystem = this;
    // During OnDeselect selected_ is still the old object; during OnSelect it is already the new
    // one.
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const {
    for (const auto& [id, p] : pointers_)
        if (p.pointerEnter) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    return GraphicRaycaster::RaycastAll(runtime_, screenPoint);
}

PointerEventData& EventSystem::Pointer(int id) {
    PointerEventData& p = pointers_[id];
    p.pointerId = id;
    p.eventSystem = this;
    return p;
}

void EventSystem::Locate(PointerEventData& p, const Vector2& position) {
    p.position = position;
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(runtime_, position);
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
}

// ---- Injection ------------------------------------------------------------------------------------

bool EventSystem::Click(const Vector2& screenPoint) {
    // clicked_ gathers over many calls. It is cleared here so the result speaks for this click,
    // then merged back so an earlier true is not lost.
    bool before = clicked_;
    clicked_ = false;
    PointerDown(screenPoint);
    PointerUp(screenPoint);
    bool took = clicked_;
    clicked_ = before || took;
    return took;
}

bool EventSystem::ClickObject(std::string_view name) {
    SceneObject* o = runtime_.Find(name);
    if (!o || !o->ActiveInHierarchy()) {
        runtime_.GetLog().Warning("ClickObject: no active object named '" + std::string(name) + "'");
        return false;
    }
    if (!RectTransform::Resolve(*o, nullptr, nullptr)) {
        runtime_.GetLog().Warning("ClickObject: '" + std::string(name) + "' is not on a canvas");
        return false;
    }
    // The click goes through the raycast, so an object in front of the centre takes it, and true
    // then means that object took the click.
    return Click(RectTransform::ScreenRectOf(*o).Center());
}

void EventSystem::PointerDown(const Vector2& screenPoint) {
    PointerEventData& p = Pointer(kInjectedPointerId);
    if (p.pointerPress || p.dragging) ProcessRelease(p, true);
    p.button = PointerButton::Left;
    p.delta = Vector2::Zero();
    Locate(p, screenPoint);
    HandlePointerExitAndEnter(p, p.pointerCurrentRaycast.gameObject.Get());
    ProcessPress(p);
}

void EventSystem::PointerMove(const Vector2& screenPoint) {
    PointerEventData& p = Pointer(kInjectedPointerId);
    p.delta = screenPoint - p.position;
    Locate(p, screenPoint);
    ProcessMove(p);
    ProcessDrag(p);
}

void EventSystem::PointerUp(const Vector2& screenPoint) {
    PointerEventData& p = Pointer(kInjectedPointerId);
    // A jump since the last position counts as a move, so a drag reaches the final point before it
    // ends. The position is located again afterwards because the move's handlers may have changed
    // the UI.
    if (screenPoint != p.position) PointerMove(screenPoint);
    Locate(p, screenPoint);
    ProcessRelease(p, true);
}

void EventSystem::Scroll(const Vector2& screenPoint, const Vector2& delta) {
    PointerEventData& p = Pointer(kInjectedPointerId);
    p.delta = screenPoint - p.position;
    Locate(p, screenPoint);
    p.scrollDelta = delta;
    ProcessScroll(p);
    p.scrollDelta = Vector2::Zero();
}

// ---- The frame ------------------------------------------------------------------------------------

void EventSystem::Process() {
    SendUpdateSelected();
    Vector2 mouse(input_.MousePosition());
    if (input_.TouchCount() > 0) {
        // Touches take over from the mouse: its press and hover are ended once, and it stays out
        // until it is used again.
        if (mouseActive_) ReleaseMouse();
        // Kept up to date so that mouse movement during touches does not count as a move
        // afterwards.
        lastMouse_ = mouse;
        for (int i = 0; i < input_.TouchCount(); ++i) {
            Touch t = input_.GetTouch(i);
            PointerEventData& p = Pointer(t.fingerId);
            bool pressed = t.phase == TouchPhase::Began;
            bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            p.button = PointerButton::Left;
            p.delta = pressed ? Vector2::Zero() : t.deltaPosition;
            Locate(p, t.position);
            if (pressed) {
                HandlePointerExitAndEnter(p, p.pointerCurrentRaycast.gameObject.Get());
                ProcessPress(p);
            }
            if (released) {
                ProcessRelease(p, true);
                pointers_.erase(t.fingerId);
            } else {
                ProcessMove(p);
                ProcessDrag(p);
            }
        }
        return;
    }
    bool buttons = false;
    for (int b = 0; b < 3; ++b)
        buttons =
            buttons || input_.GetMouseButton(b) || input_.GetMouseButtonDown(b) || input_.GetMouseButtonUp(b);
    bool moved = mouse != lastMouse_;
    bool scrolled = input_.MouseScrollDelta().SqrMagnitude() > 0.0f;
    // An unused mouse hovers over nothing until it moves, clicks or scrolls. After that it is
    // processed in every frame without touches, even at rest, so hover follows objects that move
    // under it.
    if (!mouseActive_ && !moved && !buttons && !scrolled) return;
    mouseActive_ = true;
    ProcessMouse();
    // Set after ProcessMouse, which takes its delta from the old value.
    lastMouse_ = mouse;
}

void EventSystem::ProcessMouse() {
    Vector2 position(input_.MousePosition());
    PointerEventData& left = Pointer(kMouseLeftId);
    left.button = PointerButton::Left;
    left.delta = position - lastMouse_;
    Locate(left, position);
    left.scrollDelta = input_.MouseScrollDelta();
    const int ids[3] = {kMouseLeftId, kMouseRightId, kMouseMiddleId};
    const PointerButton kinds[3] = {PointerButton::Left, PointerButton::Right, PointerButton::Middle};
    for (int b = 0; b < 3; ++b) {
        // The three buttons are separate pointers with their own press and drag, but share the
        // left one's position and raycast, so one raycast serves them all.
        PointerEventData& p = b == 0 ? left : Pointer(ids[b]);
        if (b > 0) {
            p.button = kinds[b];
            p.delta = left.delta;
            p.position = left.position;
            p.pointerCurrentRaycast = left.pointerCurrentRaycast;
        }
        // Down comes before up, so a press and release within one frame can still make a click.
        if (input_.GetMouseButtonDown(b)) ProcessPress(p);
        if (input_.GetMouseButtonUp(b)) ProcessRelease(p, false);
        if (b == 0) ProcessMove(p);
        ProcessDrag(p);
    }
    ProcessScroll(left);
}

void EventSystem::ReleaseMouse() {
    for (int id : {kMouseLeftId, kMouseRightId, kMouseMiddleId}) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData& p = it->second;
        // A button still held goes through a full release, which also clears its hover; the others
        // just leave what they hover.
        if (p.pointerPress || p.dragging)
            ProcessRelease(p, true);
        else
            HandlePointerExitAndEnter(p, nullptr);
    }
    mouseActive_ = false;
}

void EventSystem::ProcessPress(PointerEventData& p) {
    SceneObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;

    // Pressing anything that would not take the selection clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get())
        SetSelectedGameObject(nullptr);

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // An object with a click handler but no down handler still counts as pressed, or it could not
    // be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    // Unscaled time keeps double clicks working while the game is paused. Clicks on one object at
    // 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, because each is measured from the one before; one
    // at 1.9 starts again at 1.
    double now = runtime_.Clock().UnscaledTimeAsDouble();
    if (pressed && pressed == p.lastPress.Get() && now - p.clickTime < kMultiClickSeconds)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    // Looked up apart from the press, so a button inside a scrolling list can be pressed while the
    // list is what drags.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (SceneObject* drag = p.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

// Ends a press in a fixed order: OnPointerUp, then click or drop, then OnEndDrag, then hover.
// fingerLike marks a pointer that is nowhere once released, so it leaves all it hovers; a mouse
// release keeps hovering what is under it.
void EventSystem::ProcessRelease(PointerEventData& p, bool fingerLike) {
    SceneObject* hit = p.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the handler under the release to be the one pressed. An object that drags
    // itself and is let go over itself gets the click, not a drop.
    if (p.pointerPress && p.pointerPress.Get() == clickHandler && p.eligibleForClick) {
        // A control that cannot be used gets the click but does not count as taking it.
        auto* control = clickHandler->GetComponent<Selectable>();
        bool usable = !control || control->IsInteractable();
        bool reached = ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        clicked_ = clicked_ || (reached && usable);
    } else if (p.pointerDrag && p.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(p); });
    }
    p.eligibleForClick = false;
    // Remembered for the click count; a press that a drag cancelled is not recorded.
    if (p.pointerPress) p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (SceneObject* drag = p.pointerDrag.Get(); drag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;

    // An ordinary mouse release updates hover for the left pointer alone; right and middle do not
    // hover.
    bool hovers = fingerLike || p.pointerId == kMouseLeftId;
    if (fingerLike) {
        HandlePointerExitAndEnter(p, nullptr);
    } else if (hovers && hit != p.pointerEnter.Get()) {
        HandlePointerExitAndEnter(p, nullptr);
        HandlePointerExitAndEnter(p, hit);
    }
    if (p.button == PointerButton::Left) ForwardToImmediateGui(p.position);
}

void EventSystem::ProcessMove(PointerEventData& p) {
    HandlePointerExitAndEnter(p, p.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& p) {
    SceneObject* drag = p.pointerDrag.Get();
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        float threshold = static_cast<float>(dragThreshold_);
        // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against
        // 100 and starts the drag.
        if (!p.useDragThreshold || (p.pressPosition - p.position).SqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    // A drag taken by another object (a list scrolled from one of its buttons) cancels the press.
    if (p.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // Read again, as the handlers above may have destroyed or replaced the drag object.
    if ((drag = p.pointerDrag.Get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::ProcessScroll(PointerEventData& p) {
    if (p.scrollDelta.SqrMagnitude() <= 0.0f) return;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.gameObject.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(p); });
}

// Sends exit and enter only where the hover chain changes. Moving between two buttons of one
// panel, the old button exits and the new one enters, while the panel stays hovered and hears
// nothing. When the pointer leaves everything, or the object it hovered is gone, the whole
// recorded chain exits.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& p, SceneObject* newEnter) {
    if (!newEnter || !p.pointerEnter) {
        std::vector<Ref<SceneObject>> hovered;
        hovered.swap(p.hovered);
        for (Ref<SceneObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(),
                                                        [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
        if (!newEnter) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.Get() == newEnter) return;
    SceneObject* common = CommonRoot(p.pointerEnter.Get(), newEnter);
    for (SceneObject* o = p.pointerEnter.Get(); o && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p); });
        std::erase_if(p.hovered, [o](const Ref<SceneObject>& r) { return !r || r.Get() == o; });
    }
    p.pointerEnter = newEnter;
    for (SceneObject* o = newEnter; o && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& x) { x.OnPointerEnter(p); });
        p.hovered.emplace_back(o);
    }
}

void EventSystem::SendUpdateSelected() {
    SceneObject* s = selected_.Get();
    if (!s) return;
    BaseEventData data;
    data.eventSystem = this;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        s, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

void EventSystem::ForwardToImmediateGui(const Vector2& screenPoint) {
    // Panels that last drew in the previous frame still count as live: in frame 100, a last pass
    // of 99 is accepted and 98 is not.
    ImmediateGui& gui = runtime_.Process<ImmediateGui>();
    // Without developer panels drawing, queued clicks would pile up unused.
    if (gui.LastPassFrame() < runtime_.Clock().FrameCount() - 1) return;
    float height = UiScreen::Of(runtime_).Size().y;
    // The immediate GUI counts y from the opposite edge: on a 600 pixel high screen, y 150 becomes
    // 450.
    gui.QueueClick(Vector2(screenPoint.x, height - screenPoint.y));
}

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;
class SceneObject;

enum class PointerButton { Left, Right, Middle };

// What every UI event carries.
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    bool used = false;
    void Use() { used = true; }
};

// One pointer (the mouse, a finger, an injected tap) as the event system tracks it between its press
// and release. Positions are screen pixels, origin bottom-left.
struct PointerEventData : BaseEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    // Movement since the last frame (or the last injected move).
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel notches this frame, +y away from the player.
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // What the pointer is over; the chain of objects from it up that were sent an enter.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object that took the press (a down or click handler); the object hit by it; the previous one.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers of InitializePotentialDrag turn this off to drag from the first pixel (sliders).
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1.0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine

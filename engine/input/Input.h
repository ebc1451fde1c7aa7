#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ButtonState.h"
#include "engine/input/InputAxis.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;
class InputFrameAttachment;

// What the player does with keys, pointer, fingers and tilt, as the game reads it: one per runtime
// (`runtime.Process<Input>()`). Devices, tests and the scenario runner feed events at any time;
// they take effect at the start of the next frame, so every reading is stable for a whole frame.
// "Down" and "Up" hold for exactly one frame, and a key changes at most once per frame: a press and
// release fed between two frames read as down in the next frame and up in the one after.
class Input {
public:
    explicit Input(Runtime& runtime);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // By KeyName ("space", "left shift"); an unknown name logs an error once and reads false.
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // Any key or pointer button held / gone down this frame.
    bool AnyKey() const;
    bool AnyKeyDown() const;

    // Smoothed in unscaled time; a forced value (SetAxisValue) wins over an on-screen one
    // (SetVirtualAxis), which wins over the devices. An unknown name logs an error once and reads 0.
    float GetAxis(std::string_view name) const;
    // Keys: -1, 0 or +1 with no smoothing. Pointer axes read the same as GetAxis.
    float GetAxisRaw(std::string_view name) const;
    // Another axis or button; a name already set up gains a second source.
    void AddAxis(InputAxisSetup setup);

    // The positive keys of the named setups, or the on-screen button of that name. An unknown name
    // logs an error once and reads false.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // 0 left, 1 right, 2 middle, up to kMouseButtonCount - 1.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Pixels, origin bottom-left, z 0.
    Vector3 MousePosition() const { return Vector3(mousePosition_); }
    // Wheel movement this frame: +y away from the player, in notches.
    Vector2 MouseScrollDelta() const { return scrollDelta_; }

    int TouchCount() const { return touches_.Count(); }
    // In the order the fingers went down. Out of range: an error once per index and a Canceled touch
    // with fingerId -1.
    Touch GetTouch(int index) const;
    bool MultiTouchEnabled() const { return touches_.MultiTouchEnabled(); }
    void SetMultiTouchEnabled(bool enabled) { touches_.SetMultiTouchEnabled(enabled); }
    // Locked, the mouse pointer is hidden and held in the window, and moving the mouse still moves the
    // pointer axes ("Mouse X", "Mouse Y"): for mouse-look. The window applies it (the SDL feeder);
    // without one it is only remembered.
    bool CursorLocked() const { return cursorLocked_; }
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }

    // On (the default, as on phones): the first finger down also moves the pointer and holds Mouse0.
    bool SimulateMouseWithTouches() const { return simulateMouse_; }
    void SetSimulateMouseWithTouches(bool enabled) { simulateMouse_ = enabled; }

    // In g, in the device's natural orientation (x right, y up the screen, z out of the screen),
    // pointing where gravity pulls: (0, 0, -1) lying flat face up, the value before any reading;
    // (0, -1, 0) held upright. Not turned with the screen orientation.
    Vector3 Acceleration() const { return acceleration_; }

    // UTF-8 typed during the last frame; the SDL feeder adds "\b" for Backspace and "\n" for Return.
    const std::string& InputString() const { return text_; }

    // The on-screen touch layer. A virtual button reads under its own name through GetButton*,
    // with the same frame timing as a key; SetVirtualButton(name, false) declares one up front so
    // reading it before the first touch logs nothing.
    void SetVirtualButton(std::string_view name, bool pressed);
    // Overrides the named axis, from now on, until cleared (on-screen pedals, the steering wheel).
    void SetVirtualAxis(std::string_view name, float value);
    void ClearVirtualAxis(std::string_view name);

    // Feeding: the SDL feeder, tests and the scenario runner. Bad values log a warning and are dropped.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Pixels, origin bottom-left. The first position ever fed moves no axis.
    void MoveMouse(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void Scroll(Vector2 delta);
    // Positions in pixels, origin bottom-left; finger ids are small numbers the feeder reuses.
    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId, Vector2 position);
    void TouchCancel(int fingerId);
    void SetAcceleration(Vector3 g);
    // Forces GetAxis and GetAxisRaw for scripted driving, from now on, until cleared; any name works.
    void SetAxisValue(std::string_view name, float value);
    void ClearForcedAxis(std::string_view name);
    void AppendText(std::string_view utf8);
    // Everything released at once with no Up edges, axes at 0, forced axes and unprocessed events
    // dropped, touches gone. On-screen buttons and axes stay: their widgets still show them.
    void Reset();

private:
    friend class InputFrameAttachment;

    struct Event {
        enum class Kind { Key, VirtualButton, MouseMove, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel,
                          Acceleration, Text };
        Kind kind = Kind::Key;
        KeyCode key = KeyCode::None;
        bool pressed = false;
        int finger = 0;
        Vector3 vector;
        std::string text;

        static Event OfKey(KeyCode key, bool pressed);
        static Event OfFinger(Kind kind, int finger, Vector2 position);
        static Event OfVector(Kind kind, Vector3 vector);
        static Event OfText(Kind kind, std::string_view text, bool pressed = false);
    };

    // Start of a frame: applies what was fed since the last one, then moves the axes.
    void BeginFrame();
    // False: the key, button or finger already changed this frame; the event waits for the next.
    bool Apply(const Event& event);
    void SimulatePointer(std::vector<Event>& waiting);
    void MovePointerTo(Vector2 position);
    void UpdateAxes();
    float ReadAxis(std::string_view name, bool raw) const;

    const ButtonState* Key(KeyCode key) const;
    bool ValidMouseButton(int button) const;
    // Calls `visit` with every ButtonState behind the named button; false when nothing has that name.
    bool VisitButton(std::string_view name, const std::function<void(const ButtonState&)>& visit) const;
    void ReportOnce(const std::string& message) const;
    bool CheckFinite(float value, std::string_view what) const;

    Runtime& runtime_;
    std::shared_ptr<InputFrameAttachment> attachment_;
    std::vector<Event> pending_;
    std::vector<ButtonState> keys_;
    std::vector<InputAxis> axes_;
    std::map<std::string, ButtonState, std::less<>> virtualButtons_;
    std::map<std::string, float, std::less<>> virtualAxes_;
    std::map<std::string, float, std::less<>> forcedAxes_;
    TouchTracker touches_;
    bool simulateMouse_ = true;
    bool cursorLocked_ = false;
    bool mouseKnown_ = false;
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    Vector2 scrollDelta_;
    Vector3 acceleration_{0.0f, 0.0f, -1.0f};
    std::string text_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine

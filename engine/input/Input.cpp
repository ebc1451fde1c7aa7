#include "engine/input/Input.h"

#include <cmath>
#include <iterator>

#include "engine/core/Runtime.h"
#include "engine/input/InputFrameAttachment.h"

namespace engine {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

KeyCode MouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

}  // namespace

Input::Event Input::Event::OfKey(KeyCode key, bool pressed) {
    Event e;
    e.kind = Kind::Key;
    e.key = key;
    e.pressed = pressed;
    return e;
}

Input::Event Input::Event::OfFinger(Kind kind, int finger, Vector2 position) {
    Event e;
    e.kind = kind;
    e.finger = finger;
    e.vector = Vector3(position);
    return e;
}

Input::Event Input::Event::OfVector(Kind kind, Vector3 vector) {
    Event e;
    e.kind = kind;
    e.vector = vector;
    return e;
}

Input::Event Input::Event::OfText(Kind kind, std::string_view text, bool pressed) {
    Event e;
    e.kind = kind;
    e.text = std::string(text);
    e.pressed = pressed;
    return e;
}

Input::Input(Runtime& runtime)
    : runtime_(runtime),
      attachment_(std::make_shared<InputFrameAttachment>(*this)),
      keys_(static_cast<size_t>(kKeyCodeCount)),
      touches_(runtime.GetLog()) {
    for (InputAxisSetup& setup : DefaultInputAxes()) axes_.emplace_back(std::move(setup));
    runtime_.AddAttachment(attachment_);
}

Input::~Input() { attachment_->Detach(); }

// ---- Reading -------------------------------------------------------------------------------------

const ButtonState* Input::Key(KeyCode key) const {
    int index = static_cast<int>(key);
    if (index <= 0 || index >= kKeyCodeCount) return nullptr;
    return &keys_[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode key) const {
    const ButtonState* k = Key(key);
    return k && k->Held();
}

bool Input::GetKeyDown(KeyCode key) const {
    const ButtonState* k = Key(key);
    return k && k->Down();
}

bool Input::GetKeyUp(KeyCode key) const {
    const ButtonState* k = Key(key);
    return k && k->Up();
}

bool Input::GetKey(std::string_view name) const {
    auto code = KeyCodeFromName(name);
    if (!code) ReportOnce("Input Key named: " + std::string(name) + " is unknown");
    return code && GetKey(*code);
}

bool Input::GetKeyDown(std::string_view name) const {
    auto code = KeyCodeFromName(name);
    if (!code) ReportOnce("Input Key named: " + std::string(name) + " is unknown");
    return code && GetKeyDown(*code);
}

bool Input::GetKeyUp(std::string_view name) const {
    auto code = KeyCodeFromName(name);
    if (!code) ReportOnce("Input Key named: " + std::string(name) + " is unknown");
    return code && GetKeyUp(*code);
}

bool Input::AnyKey() const {
    for (const ButtonState& k : keys_) {
        if (k.Held()) return true;
    }
    return false;
}

bool Input::AnyKeyDown() const {
    for (const ButtonState& k : keys_) {
        if (k.Down()) return true;
    }
    return false;
}

float Input::ReadAxis(std::string_view name, bool raw) const {
    if (auto it = forcedAxes_.find(name); it != forcedAxes_.end()) return it->second;
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) return it->second;
    bool found = false;
    float best = 0.0f;
    for (const InputAxis& axis : axes_) {
        if (axis.Setup().name != name) continue;
        found = true;
        float v = raw ? axis.Raw() : axis.Value();
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    if (!found) ReportOnce("Input Axis " + std::string(name) + " is not setup.");
    return best;
}

float Input::GetAxis(std::string_view name) const { return ReadAxis(name, false); }

float Input::GetAxisRaw(std::string_view name) const { return ReadAxis(name, true); }

void Input::AddAxis(InputAxisSetup setup) {
    if (setup.name.empty()) {
        runtime_.GetLog().Warning("AddAxis: an axis needs a name; dropped");
        return;
    }
    axes_.emplace_back(std::move(setup));
}

bool Input::VisitButton(std::string_view name, const std::function<void(const ButtonState&)>& visit) const {
    bool found = false;
    for (const InputAxis& axis : axes_) {
        if (axis.Setup().name != name) continue;
        found = true;
        for (KeyCode key : axis.Setup().positiveKeys) {
            if (const ButtonState* k = Key(key)) visit(*k);
        }
    }
    if (auto it = virtualButtons_.find(name); it != virtualButtons_.end()) {
        found = true;
        visit(it->second);
    }
    if (!found) ReportOnce("Input Button " + std::string(name) + " is not setup.");
    return found;
}

// A button with several keys (Fire1: LeftControl and Mouse0) goes down when the first is pressed and
// up when the last is let go, not once per key.
bool Input::GetButton(std::string_view name) const {
    bool held = false;
    VisitButton(name, [&](const ButtonState& b) { held = held || b.Held(); });
    return held;
}

bool Input::GetButtonDown(std::string_view name) const {
    bool now = false;
    bool before = false;
    VisitButton(name, [&](const ButtonState& b) {
        now = now || b.Held();
        before = before || b.HeldBefore();
    });
    return now && !before;
}

bool Input::GetButtonUp(std::string_view name) const {
    bool now = false;
    bool before = false;
    VisitButton(name, [&](const ButtonState& b) {
        now = now || b.Held();
        before = before || b.HeldBefore();
    });
    return before && !now;
}

bool Input::ValidMouseButton(int button) const {
    if (button >= 0 && button < kMouseButtonCount) return true;
    ReportOnce("Invalid mouse button index " + std::to_string(button));
    return false;
}

bool Input::GetMouseButton(int button) const { return ValidMouseButton(button) && GetKey(MouseKey(button)); }

bool Input::GetMouseButtonDown(int button) const {
    return ValidMouseButton(button) && GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) const {
    return ValidMouseButton(button) && GetKeyUp(MouseKey(button));
}

Touch Input::GetTouch(int index) const {
    if (const Touch* t = touches_.Get(index)) return *t;
    ReportOnce("Touch index " + std::to_string(index) + " is out of range.");
    Touch none;
    none.fingerId = -1;
    none.phase = TouchPhase::Canceled;
    return none;
}

void Input::ReportOnce(const std::string& message) const {
    // Game code polls every frame; one line per name keeps the log readable.
    if (reported_.insert(message).second) runtime_.GetLog().Error(message);
}

bool Input::CheckFinite(float value, std::string_view what) const {
    if (std::isfinite(value)) return true;
    runtime_.GetLog().Warning(std::string(what) + ": " + std::to_string(value) +
                              " is not a finite number; dropped");
    return false;
}

// ---- On-screen controls --------------------------------------------------------------------------

void Input::SetVirtualButton(std::string_view name, bool pressed) {
    if (name.empty()) {
        runtime_.GetLog().Warning("SetVirtualButton: a button needs a name; dropped");
        return;
    }
    virtualButtons_.try_emplace(std::string(name));
    pending_.push_back(Event::OfText(Event::Kind::VirtualButton, name, pressed));
}

void Input::SetVirtualAxis(std::string_view name, float value) {
    if (name.empty()) {
        runtime_.GetLog().Warning("SetVirtualAxis: an axis needs a name; dropped");
        return;
    }
    if (!CheckFinite(value, "SetVirtualAxis " + std::string(name))) return;
    virtualAxes_.insert_or_assign(std::string(name), value);
}

void Input::ClearVirtualAxis(std::string_view name) {
    if (auto it = virtualAxes_.find(name); it != virtualAxes_.end()) virtualAxes_.erase(it);
}

// ---- Feeding -------------------------------------------------------------------------------------

void Input::PressKey(KeyCode key) {
    if (!Key(key)) {
        runtime_.GetLog().Warning("PressKey: " + std::to_string(static_cast<int>(key)) +
                                  " is not a key; dropped");
        return;
    }
    pending_.push_back(Event::OfKey(key, true));
}

void Input::ReleaseKey(KeyCode key) {
    if (!Key(key)) {
        runtime_.GetLog().Warning("ReleaseKey: " + std::to_string(static_cast<int>(key)) +
                                  " is not a key; dropped");
        return;
    }
    pending_.push_back(Event::OfKey(key, false));
}

void Input::MoveMouse(Vector2 position) {
    if (!Finite(position)) {
        runtime_.GetLog().Warning("MoveMouse: the position is not finite; dropped");
        return;
    }
    pending_.push_back(Event::OfVector(Event::Kind::MouseMove, Vector3(position)));
}

void Input::PressMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        runtime_.GetLog().Warning("PressMouseButton: no mouse button " + std::to_string(button) +
                                  "; dropped");
        return;
    }
    PressKey(MouseKey(button));
}

void Input::ReleaseMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        runtime_.GetLog().Warning("ReleaseMouseButton: no mouse button " + std::to_string(button) +
                                  "; dropped");
        return;
    }
    ReleaseKey(MouseKey(button));
}

void Input::Scroll(Vector2 delta) {
    if (!Finite(delta)) {
        runtime_.GetLog().Warning("Scroll: the delta is not finite; dropped");
        return;
    }
    pending_.push_back(Event::OfVector(Event::Kind::Scroll, Vector3(delta)));
}

void Input::TouchBegin(int fingerId, Vector2 position) {
    if (fingerId < 0 || !Finite(position)) {
        runtime_.GetLog().Warning("TouchBegin: finger " + std::to_string(fingerId) +
                                  " needs an id of 0 or more and a finite position; dropped");
        return;
    }
    pending_.push_back(Event::OfFinger(Event::Kind::TouchBegin, fingerId, position));
}

void Input::TouchMove(int fingerId, Vector2 position) {
    if (fingerId < 0 || !Finite(position)) {
        runtime_.GetLog().Warning("TouchMove: finger " + std::to_string(fingerId) +
                                  " needs an id of 0 or more and a finite position; dropped");
        return;
    }
    pending_.push_back(Event::OfFinger(Event::Kind::TouchMove, fingerId, position));
}

void Input::TouchEnd(int fingerId, Vector2 position) {
    if (fingerId < 0 || !Finite(position)) {
        runtime_.GetLog().Warning("TouchEnd: finger " + std::to_string(fingerId) +
                                  " needs an id of 0 or more and a finite position; dropped");
        return;
    }
    pending_.push_back(Event::OfFinger(Event::Kind::TouchEnd, fingerId, position));
}

void Input::TouchCancel(int fingerId) {
    if (fingerId < 0) {
        runtime_.GetLog().Warning("TouchCancel: finger " + std::to_string(fingerId) +
                                  " is not an id; dropped");
        return;
    }
    pending_.push_back(Event::OfFinger(Event::Kind::TouchCancel, fingerId, Vector2::Zero()));
}

void Input::SetAcceleration(Vector3 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
        runtime_.GetLog().Warning("SetAcceleration: the reading is not finite; dropped");
        return;
    }
    pending_.push_back(Event::OfVector(Event::Kind::Acceleration, g));
}

void Input::SetAxisValue(std::string_view name, float value) {
    if (name.empty()) {
        runtime_.GetLog().Warning("SetAxisValue: an axis needs a name; dropped");
        return;
    }
    if (!CheckFinite(value, "SetAxisValue " + std::string(name))) return;
    forcedAxes_.insert_or_assign(std::string(name), value);
}

void Input::ClearForcedAxis(std::string_view name) {
    if (auto it = forcedAxes_.find(name); it != forcedAxes_.end()) forcedAxes_.erase(it);
}

void Input::AppendText(std::string_view utf8) {
    if (utf8.empty()) return;
    pending_.push_back(Event::OfText(Event::Kind::Text, utf8));
}

void Input::Reset() {
    pending_.clear();
    for (ButtonState& k : keys_) k.Clear();
    for (InputAxis& axis : axes_) axis.Reset();
    forcedAxes_.clear();
    touches_.Clear();
    mouseDelta_ = Vector2::Zero();
    scrollDelta_ = Vector2::Zero();
    text_.clear();
}

// ---- The frame -----------------------------------------------------------------------------------

void Input::BeginFrame() {
    for (ButtonState& k : keys_) k.BeginFrame();
    for (auto& [name, button] : virtualButtons_) button.BeginFrame();
    touches_.BeginFrame();
    mouseDelta_ = Vector2::Zero();
    scrollDelta_ = Vector2::Zero();
    text_.clear();

    std::vector<Event> batch;
    batch.swap(pending_);
    std::vector<Event> waiting;
    for (Event& e : batch) {
        if (!Apply(e)) waiting.push_back(std::move(e));
    }
    SimulatePointer(waiting);
    // What waited is older than anything fed since, so it goes first next frame.
    waiting.insert(waiting.end(), std::make_move_iterator(pending_.begin()),
                   std::make_move_iterator(pending_.end()));
    pending_ = std::move(waiting);

    UpdateAxes();
}

bool Input::Apply(const Event& e) {
    double now = runtime_.Clock().UnscaledTimeAsDouble();
    Vector2 at(e.vector);
    switch (e.kind) {
        case Event::Kind::Key:
            return keys_[static_cast<size_t>(e.key)].Apply(e.pressed);
        case Event::Kind::VirtualButton: {
            auto it = virtualButtons_.try_emplace(e.text).first;
            return it->second.Apply(e.pressed);
        }
        case Event::Kind::MouseMove:
            MovePointerTo(at);
            return true;
        case Event::Kind::Scroll:
            scrollDelta_ += at;
            return true;
        case Event::Kind::TouchBegin:
            return touches_.Begin(e.finger, at, now) != TouchTracker::Result::Wait;
        case Event::Kind::TouchMove:
            return touches_.Move(e.finger, at, now) != TouchTracker::Result::Wait;
        case Event::Kind::TouchEnd:
            return touches_.End(e.finger, at, now) != TouchTracker::Result::Wait;
        case Event::Kind::TouchCancel:
            return touches_.Cancel(e.finger) != TouchTracker::Result::Wait;
        case Event::Kind::Acceleration:
            acceleration_ = e.vector;
            return true;
        case Event::Kind::Text:
            text_ += e.text;
            return true;
    }
    return true;
}

void Input::MovePointerTo(Vector2 position) {
    if (mouseKnown_) mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    mouseKnown_ = true;
}

// Phones have no mouse; menus written for one still work because the first finger acts as Mouse0.
void Input::SimulatePointer(std::vector<Event>& waiting) {
    if (!simulateMouse_) return;
    const Touch* t = touches_.Primary();
    if (!t) return;
    auto button = [&](bool pressed) {
        Event e = Event::OfKey(KeyCode::Mouse0, pressed);
        if (!Apply(e)) waiting.push_back(e);
    };
    switch (t->phase) {
        case TouchPhase::Began:
            // A finger lands anywhere; jumping there is no pointer movement.
            mousePosition_ = t->position;
            mouseKnown_ = true;
            button(true);
            break;
        case TouchPhase::Moved:
            MovePointerTo(t->position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            MovePointerTo(t->position);
            button(false);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

void Input::UpdateAxes() {
    float dt = runtime_.Clock().UnscaledDeltaTime();
    auto anyHeld = [&](const std::vector<KeyCode>& keys) {
        for (KeyCode key : keys) {
            if (GetKey(key)) return true;
        }
        return false;
    };
    for (InputAxis& axis : axes_) {
        const InputAxisSetup& s = axis.Setup();
        float input = 0.0f;
        switch (s.source) {
            case InputAxisSetup::Source::Keys:
                input = (anyHeld(s.positiveKeys) ? 1.0f : 0.0f) - (anyHeld(s.negativeKeys) ? 1.0f : 0.0f);
                break;
            case InputAxisSetup::Source::MouseX:
                input = mouseDelta_.x;
                break;
            case InputAxisSetup::Source::MouseY:
                input = mouseDelta_.y;
                break;
            case InputAxisSetup::Source::ScrollWheel:
                input = scrollDelta_.y;
                break;
        }
        axis.Update(input, dt);
    }
}

}  // namespace engine

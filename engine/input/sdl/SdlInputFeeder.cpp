/*
 * Translates SDL events into Input calls and reports them to an optional observer. Handle picks
 * the case by event type, converts positions to bottom-left pixels with the stored window size,
 * calls Input and then Tell with the same values. Fingers get small slots from a map that holds
 * them until they lift or the app goes to the background. ApplyCursorLock runs after the events of
 * a frame and sets relativeMode_, which decides how Handle reads later mouse motion.
 */
#include "engine/input/sdl/SdlInputFeeder.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"

namespace engine {

SdlInputFeeder::SdlInputFeeder(Runtime& runtime, int windowWidth, int windowHeight)
    : input_(&runtime.Process<Input>()), log_(&runtime.GetLog()) {
    // Goes through the same check as a resize, so a size that is not positive leaves the 1x1
    // defaults and a warning.
    SetWindowSize(windowWidth, windowHeight);
}

SdlInputFeeder::~SdlInputFeeder() {
    for (SDL_Sensor* s : sensors_) SDL_SensorClose(s);
}

void SdlInputFeeder::SetWindowSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log_->Warning("SdlInputFeeder: window size " + std::to_string(width) + "x" + std::to_string(height) +
                      " is not a size; keeping " + std::to_string(width_) + "x" + std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
}

Vector2 SdlInputFeeder::ToInputPosition(float windowX, float windowY) const {
    // SDL counts y down from the top: in a window 600 high, y 100 becomes 500.
    return {windowX, static_cast<float>(height_) - windowY};
}

int SdlInputFeeder::FingerSlot(SDL_TouchID touch, SDL_FingerID finger) {
    // The device id is part of the key because two touch devices may use the same finger id.
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    auto taken = [&](int slot) {
        for (const auto& [k, used] : fingers_) {
            if (used == slot) return true;
        }
        return false;
    };
    // Takes the lowest free number: with 0 and 1 down, lifting 0 lets the next finger be 0 while
    // the other stays 1. The search ends at fingers_.size() at the latest.
    int slot = 0;
    while (taken(slot)) ++slot;
    fingers_.emplace(key, slot);
    return slot;
}

void SdlInputFeeder::CancelAllTouches() {
    for (const auto& [key, slot] : fingers_) {
        input_->TouchCancel(slot);
        Tell(Fed::Kind::TouchCancel, KeyCode::None, slot);
    }
    // Cleared only after the loop, which walks this map; the next finger down starts again at slot
    // 0.
    fingers_.clear();
}

bool SdlInputFeeder::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: {
            // A held Backspace keeps deleting, as the system's own key repeat does; a repeat is no new press.
            SDL_Keycode sym = event.key.keysym.sym;
            // SDL sends no text event for Backspace or Enter, so their characters are added here,
            // ahead of the repeat check that would skip them. The character follows the layout's
            // keycode, while the key press below follows the physical scancode.
            if (sym == SDLK_BACKSPACE) {
                input_->AppendText("\b");
                Tell(Fed::Kind::Text, KeyCode::None, 0, {}, "\b");
            }
            if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
                input_->AppendText("\n");
                Tell(Fed::Kind::Text, KeyCode::None, 0, {}, "\n");
            }
            if (event.key.repeat) return true;
            KeyCode key = KeyFromScancode(event.key.keysym.scancode);
            if (key == KeyCode::None) return false;
            input_->PressKey(key);
            Tell(Fed::Kind::KeyDown, key);
            return true;
        }
        case SDL_KEYUP: {
            KeyCode key = KeyFromScancode(event.key.keysym.scancode);
            if (key == KeyCode::None) return false;
            input_->ReleaseKey(key);
            Tell(Fed::Kind::KeyUp, key);
            return true;
        }
        case SDL_TEXTINPUT:
            input_->AppendText(event.text.text);
            Tell(Fed::Kind::Text, KeyCode::None, 0, {}, event.text.text);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            if (relativeMode_) {
                // The locked cursor stays put; only the motion counts (y flipped to point up).
                lockedPointer_ += Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel));
                // The running sum is not clamped here, so turning one way can go on past the
                // window's edges; xrel 5 and yrel -3 add (5, 3).
                MoveMouse(lockedPointer_);
                return true;
            }
            MoveMouse(ToInputPosition(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            // The -1 never gets past the switch: an unknown button returns false before the
            // pointer moves or a key is built.
            int button = -1;
            switch (event.button.button) {
                case SDL_BUTTON_LEFT: button = 0; break;
                case SDL_BUTTON_RIGHT: button = 1; break;
                case SDL_BUTTON_MIDDLE: button = 2; break;
                case SDL_BUTTON_X1: button = 3; break;
                case SDL_BUTTON_X2: button = 4; break;
                default: return false;
            }
            // A click lands where it happened, even if no motion event came first.
            MoveMouse(ToInputPosition(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            // Relies on Mouse0 to Mouse4 being consecutive in KeyCode: button 2, the middle one,
            // becomes Mouse0 + 2.
            const KeyCode key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input_->PressMouseButton(button);
                Tell(Fed::Kind::KeyDown, key);
            } else {
                input_->ReleaseMouseButton(button);
                Tell(Fed::Kind::KeyUp, key);
            }
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return false;
            Vector2 delta(event.wheel.preciseX, event.wheel.preciseY);
            // A flipped wheel reports its values with the opposite sign; negating brings them back
            // to SDL's normal direction.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            input_->Scroll(delta);
            Tell(Fed::Kind::Scroll, KeyCode::None, 0, Vector3(delta));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // Also gives a slot to a finger first seen in a motion or a lift; the lift frees it
            // again below.
            int slot = FingerSlot(event.tfinger.touchId, event.tfinger.fingerId);
            // SDL's 0..1 runs down from the top left: in an 800x600 window, (0.25, 0.25) becomes
            // (200, 450).
            Vector2 at(event.tfinger.x * static_cast<float>(width_),
                       (1.0f - event.tfinger.y) * static_cast<float>(height_));
            if (event.type == SDL_FINGERDOWN) {
                input_->TouchBegin(slot, at);
                Tell(Fed::Kind::TouchBegin, KeyCode::None, slot, Vector3(at));
            } else if (event.type == SDL_FINGERMOTION) {
                input_->TouchMove(slot, at);
                Tell(Fed::Kind::TouchMove, KeyCode::None, slot, Vector3(at));
            } else {
                input_->TouchEnd(slot, at);
                Tell(Fed::Kind::TouchEnd, KeyCode::None, slot, Vector3(at));
                fingers_.erase({event.tfinger.touchId, event.tfinger.fingerId});
            }
            return true;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            // The system takes the screen; the lifts of fingers still down will never arrive.
            CancelAllTouches();
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                SetWindowSize(event.window.data1, event.window.data2);
            return false;
        case SDL_SENSORUPDATE: {
            SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.sensor.which);
            if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) return false;
            SetAcceleration(AccelerationFromSdl(event.sensor.data));
            return true;
        }
        case SDL_CONTROLLERSENSORUPDATE:
            if (event.csensor.sensor != SDL_SENSOR_ACCEL) return false;
            SetAcceleration(AccelerationFromSdl(event.csensor.data));
            return true;
        default:
            return false;
    }
}

// Without an observer it returns before building the record. The record lives only for the call,
// so an observer that keeps it must copy it. Fields a kind does not use hold the defaults from the
// declaration.
void SdlInputFeeder::Tell(Fed::Kind kind, KeyCode key, int finger, Vector3 vector, std::string text) {
    if (!observer_) return;
    Fed fed;
    fed.kind = kind;
    fed.key = key;
    fed.finger = finger;
    fed.vector = vector;
    fed.text = std::move(text);
    observer_(fed);
}

// Shared by plain motion, locked motion and clicks, so Input and the observer get the same
// position.
void SdlInputFeeder::MoveMouse(Vector2 position) {
    input_->MoveMouse(position);
    Tell(Fed::Kind::MouseMove, KeyCode::None, 0, Vector3(position));
}

void SdlInputFeeder::SetAcceleration(Vector3 g) {
    input_->SetAcceleration(g);
    Tell(Fed::Kind::Acceleration, KeyCode::None, 0, g);
}

// Compares what Input asks for with relativeMode_ and calls SDL only on a difference. A refused
// lock is not tried again until a call finds the lock no longer wanted, which clears lockRefused_.
bool SdlInputFeeder::ApplyCursorLock() {
    const bool wanted = input_->CursorLocked();
    if (!wanted) lockRefused_ = false;
    if (wanted == relativeMode_ || (wanted && lockRefused_)) return relativeMode_;
    if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0) {
        // Said once, not every frame the game keeps asking.
        if (wanted) log_->Warning(std::string("The mouse cursor cannot be locked here: ") + SDL_GetError());
        // A refused unlock leaves the flag false, so it is tried again on the next call.
        lockRefused_ = wanted;
        return relativeMode_;
    }
    relativeMode_ = wanted;
    // Starts the sum at the current pointer, so the first locked motion does not jump.
    if (wanted) lockedPointer_ = Vector2(input_->MousePosition().x, input_->MousePosition().y);
    return relativeMode_;
}

// Goes through SDL's device indexes; one that fails to open is logged and skipped, and the others
// still open. A second call opens them again, and the destructor closes once per open.
int SdlInputFeeder::OpenAccelerometers() {
    int opened = 0;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* s = SDL_SensorOpen(i)) {
            sensors_.push_back(s);
            ++opened;
        } else {
            log_->Warning(std::string("SdlInputFeeder: could not open accelerometer: ") + SDL_GetError());
        }
    }
    return opened;
}

// Divides by standard gravity and turns the sign: a device upright and at rest gives (0, 9.80665,
// 0) and becomes (0, -1, 0).
Vector3 SdlInputFeeder::AccelerationFromSdl(const float data[3]) {
    return Vector3(-data[0], -data[1], -data[2]) / SDL_STANDARD_GRAVITY;
}

// Runs of neighbouring keys are mapped by offset, the rest by the switch. The offsets need KeyCode
// to list letters, digits, keypad digits and function keys consecutively: D is three after A in
// SDL, so it becomes A + 3.
KeyCode SdlInputFeeder::KeyFromScancode(SDL_Scancode scancode) {
    using enum KeyCode;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(A) + (scancode - SDL_SCANCODE_A));
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(Alpha1) + (scancode - SDL_SCANCODE_1));
    // SDL puts keypad 0 after keypad 9 too, so 0 has its own case below.
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(Keypad1) + (scancode - SDL_SCANCODE_KP_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
        case SDL_SCANCODE_0: return Alpha0;
        case SDL_SCANCODE_KP_0: return Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeypadPeriod;
        case SDL_SCANCODE_KP_DIVIDE: return KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeypadEnter;
        case SDL_SCANCODE_UP: return UpArrow;
        case SDL_SCANCODE_DOWN: return DownArrow;
        case SDL_SCANCODE_LEFT: return LeftArrow;
        case SDL_SCANCODE_RIGHT: return RightArrow;
        case SDL_SCANCODE_SPACE: return Space;
        case SDL_SCANCODE_RETURN: return Return;
        case SDL_SCANCODE_ESCAPE: return Escape;
        case SDL_SCANCODE_AC_BACK: return Escape;
        case SDL_SCANCODE_TAB: return Tab;
        case SDL_SCANCODE_BACKSPACE: return Backspace;
        case SDL_SCANCODE_DELETE: return Delete;
        case SDL_SCANCODE_INSERT: return Insert;
        case SDL_SCANCODE_HOME: return Home;
        case SDL_SCANCODE_END: return End;
        case SDL_SCANCODE_PAGEUP: return PageUp;
        case SDL_SCANCODE_PAGEDOWN: return PageDown;
        case SDL_SCANCODE_LSHIFT: return LeftShift;
        case SDL_SCANCODE_RSHIFT: return RightShift;
        case SDL_SCANCODE_LCTRL: return LeftControl;
        case SDL_SCANCODE_RCTRL: return RightControl;
        case SDL_SCANCODE_LALT: return LeftAlt;
        case SDL_SCANCODE_RALT: return RightAlt;
        case SDL_SCANCODE_CAPSLOCK: return CapsLock;
        case SDL_SCANCODE_MINUS: return Minus;
        case SDL_SCANCODE_EQUALS: return Equals;
        case SDL_SCANCODE_LEFTBRACKET: return LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return RightBracket;
        case SDL_SCANCODE_BACKSLASH: return Backslash;
        case SDL_SCANCODE_SEMICOLON: return Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Quote;
        case SDL_SCANCODE_GRAVE: return BackQuote;
        case SDL_SCANCODE_COMMA: return Comma;
        case SDL_SCANCODE_PERIOD: return Period;
        case SDL_SCANCODE_SLASH: return Slash;
        case SDL_SCANCODE_PAUSE: return Pause;
        case SDL_SCANCODE_PRINTSCREEN: return Print;
        case SDL_SCANCODE_APPLICATION: return Menu;
        case SDL_SCANCODE_MENU: return Menu;
        // Handle takes None as no key and returns false without a press or release.
        default: return None;
    }
}

}  // namespace engine

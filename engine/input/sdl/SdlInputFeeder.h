#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input;
class Log;
class Runtime;

// Turns SDL events into calls on the runtime's Input. The window program owns the event pump and
// hands every event to Handle before running the frame. Must not outlive the runtime.
class SdlInputFeeder {
public:
    // The window's size in SDL window coordinates: positions are flipped to the engine's bottom-left
    // origin and touches scaled from SDL's 0..1 to pixels. Resize events keep it current.
    SdlInputFeeder(Runtime& runtime, int windowWidth, int windowHeight);
    ~SdlInputFeeder();
    SdlInputFeeder(const SdlInputFeeder&) = delete;
    SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

    // One call the feeder made on Input, for recording what a player did (--record).
    struct Fed {
        enum class Kind { KeyDown, KeyUp, MouseMove, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel,
                          Acceleration, Text };
        Kind kind = Kind::KeyDown;
        // Mouse buttons are keys Mouse0..Mouse4, as Input reads them.
        KeyCode key = KeyCode::None;
        int finger = 0;
        // Input's coordinates: pixels, bottom-left origin; the scroll delta; the acceleration.
        Vector3 vector;
        std::string text;
    };
    // Told about every call on Input, after it was made; empty to stop.
    void SetObserver(std::function<void(const Fed&)> observer) { observer_ = std::move(observer); }

    void SetWindowSize(int width, int height);
    // True when the event was input and reached Input. Mouse events SDL makes up from touches (and
    // touches it makes up from the mouse) are skipped: Input simulates the pointer itself.
    bool Handle(const SDL_Event& event);
    // Brings SDL's relative mouse mode in line with Input's cursor lock; call once per frame, after
    // the events. Returns whether the cursor is now locked (false also when SDL refuses).
    bool ApplyCursorLock();
    // Opens the device's accelerometers (phones) so their readings arrive; returns how many.
    // Needs SDL_INIT_SENSOR; a desktop usually has none.
    int OpenAccelerometers();

    // By position on the keyboard, so WASD stays under the left hand on any layout. None for keys
    // the game has no code for. The Android back button reads as Escape.
    static KeyCode KeyFromScancode(SDL_Scancode scancode);
    // SDL reports m/s² against gravity (upright reads +y); Input wants g along gravity.
    static Vector3 AccelerationFromSdl(const float data[3]);

private:
    Vector2 ToInputPosition(float windowX, float windowY) const;
    // Small, reused finger ids, as game code expects (0 for the first finger down).
    int FingerSlot(SDL_TouchID touch, SDL_FingerID finger);
    void CancelAllTouches();

    void MoveMouse(Vector2 position);
    void SetAcceleration(Vector3 g);
    void Tell(Fed::Kind kind, KeyCode key = KeyCode::None, int finger = 0, Vector3 vector = {},
              std::string text = {});

    Input* input_;
    std::function<void(const Fed&)> observer_;
    Log* log_;
    int width_ = 1;
    int height_ = 1;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::vector<SDL_Sensor*> sensors_;
    bool relativeMode_ = false;
    bool lockRefused_ = false;
    Vector2 lockedPointer_;
};

}  // namespace engine

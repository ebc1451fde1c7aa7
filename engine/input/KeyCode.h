#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Keys by position on a US layout, plus the pointer buttons (Mouse0 left, Mouse1 right, Mouse2 middle).
// The values are indices into Input's key table; kKeyCodeCount must stay last.
enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Pause, Print, Menu,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4,
    kKeyCodeCount
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::kKeyCodeCount);
// Pointer buttons Mouse0..Mouse4 are consecutive; GetMouseButton(i) reads Mouse0 + i.
inline constexpr int kMouseButtonCount = 5;

// The lower-case name the scenario runner and GetKey(name) use: "w", "space", "left", "left shift",
// "mouse 0", "f1", "[0]" (keypad). "" for None and for values outside the enum.
std::string_view KeyName(KeyCode code);
// Inverse of KeyName, ignoring letter case. nullopt for a name no key has.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine

/*
 * Maps key codes to names and back through one table indexed by the enum value. Both directions
 * read that table, so a name returned by KeyName converts back to the same key.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Indexed by KeyCode; the names are the ported game's, so its scenario files read the same.
constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "[0]", "[1]", "[2]", "[3]", "[4]", "[5]", "[6]", "[7]", "[8]", "[9]",
    "[.]", "[/]", "[*]", "[-]", "[+]", "enter",
    "up", "down", "left", "right",
    "space", "return", "escape", "tab", "backspace", "delete", "insert", "home", "end",
    "page up", "page down",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "caps lock",
    "-", "=", "[", "]", "\\", ";", "'", "`", ",", ".", "/",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "pause", "print screen", "menu",
    "mouse 0", "mouse 1", "mouse 2", "mouse 3", "mouse 4",
};

// A missing or extra name would shift every later key; the last entry must line up with Mouse4.
static_assert(kNames[static_cast<int>(KeyCode::Mouse4)] == "mouse 4");
// These pin points inside the table, where a missing name and an extra one could cancel out before
// Mouse4.
static_assert(kNames[static_cast<int>(KeyCode::Z)] == "z");
static_assert(kNames[static_cast<int>(KeyCode::Space)] == "space");
static_assert(kNames[static_cast<int>(KeyCode::F12)] == "f12");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and plain char may be
        // signed, so UTF-8 bytes need the cast.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view KeyName(KeyCode code) {
    int index = static_cast<int>(code);
    // The range check comes before the lookup because a cast integer can hold a value past the
    // last key.
    if (index <= 0 || index >= kKeyCodeCount) return {};
    return kNames[static_cast<size_t>(index)];
}

// Scans the table in order, so the cost grows with the number of keys. "Left Shift" finds
// LeftShift, "5" finds Alpha5 and "[5]" finds Keypad5, while "enter" is the keypad key and
// "return" the main one.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (int i = 1; i < kKeyCodeCount; ++i) {
        if (EqualsIgnoringCase(kNames[static_cast<size_t>(i)], name)) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace engine

/*
 * Converts flags and floats to text and version text back to a number, using to_chars and
 * from_chars, which write and expect a dot whatever the C locale is.
 */
#include "game/ads/mediation/AdLogText.h"

#include <charconv>
#include <cmath>

#include "engine/platform/Culture.h"

namespace game {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string FloatText(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "?";
    return std::string(buffer, end);
}

std::string FloatInCulture(float value, const engine::Culture& culture) {
    const std::string shortest = FloatText(value);
    // Preset with the plain widening, which stays if the parse fails.
    double asDouble = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), asDouble);
    return culture.FormatNumber(asDouble);
}

std::optional<float> ReadVersionNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // from_chars takes a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.2.3" stops after "1.2", short of the end; isfinite turns away "inf" and "nan", which
    // from_chars accepts.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game

#pragma once

#include <charconv>
#include <string>

namespace game {

// The shortest text that reads back as the same float ("60", "0.016666668"), for log lines and labels.
inline std::string LogNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Culture;
}

namespace game {

// How the facade writes values into its log lines: "True"/"False", and a 32-bit float as its
// shortest text that reads back to the same float ("30", "1.2").
const char* BoolText(bool value);
std::string FloatText(float value);
// `value` written in `culture`'s general number format, from its shortest float text, so 2.3f is
// "2.3" (not "2.2999999523") and 1.5f is "1,5" where the separator is a comma.
std::string FloatInCulture(float value, const engine::Culture& culture);
// A version such as "1.2" read as a number; nullopt for text that is not one whole finite number
// ("1.2.3", "", "beta").
std::optional<float> ReadVersionNumber(std::string_view text);

}  // namespace game

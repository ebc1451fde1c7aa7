#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

// The company profile's pictures, drawn in code into the runtime's sprite library: six driver
// avatars (faces on coloured discs) and six company logos (white emblems on coloured badges).
namespace content::art {

inline constexpr int kAvatarCount = 6;
inline constexpr int kLogoCount = 6;

// Draws them once per runtime and returns their sprite names, in picker order.
std::vector<std::string> AvatarSprites(engine::Runtime& runtime);
std::vector<std::string> LogoSprites(engine::Runtime& runtime);

}  // namespace content::art

#pragma once

namespace engine {
class Runtime;
}

// The menus' pictures, drawn in code into the runtime's sprite library (white, so an image's colour
// tints them): rounded cards and rings that slice to any size, a soft shadow, a padlock and the
// screen's background gradient.
namespace content::art {

inline constexpr const char* kCard = "MenuArt/Card";
inline constexpr const char* kRing = "MenuArt/Ring";
inline constexpr const char* kSoftShadow = "MenuArt/SoftShadow";
inline constexpr const char* kLock = "MenuArt/Lock";
inline constexpr const char* kBackdrop = "MenuArt/Backdrop";

// Draws them once per runtime; later calls do nothing.
void EnsureMenuArt(engine::Runtime& runtime);

}  // namespace content::art

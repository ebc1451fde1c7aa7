#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The pictures the screens use, painted in code (white, so an image's colour tints them):
// "ButtonBackground" (a rounded panel, sliced), "LoadingBarFill", "LoadingBarTrack",
// "LoadingTextMask" (a soft highlight) and "LoadingTruck" (a delivery truck). Registered with the
// runtime's sprite library; a file of the same name among the resources is not consulted.
void RegisterUiArt(engine::Runtime& runtime);

}  // namespace content

#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The style's own sprites, drawn in code and registered in the runtime's sprite library (white, so
// an image's colour tints them; 9-slice borders keep the corners round at any size):
//   "UI/RoundedPanel"  panels and dialogues, 28 px corners
//   "UI/RoundedButton" buttons, with a darker lip along the bottom edge
//   "UI/Pill"          toggles, slider tracks and scroll bars
//   "UI/Circle"        knobs and badges
// Registering again replaces them with equal ones.
void RegisterStyleSprites(engine::Runtime& runtime);

}  // namespace game

#pragma once

namespace engine {
class Runtime;
}

namespace game {

// The device back button went down this frame (phones report it as the escape key).
bool BackKeyWentDown(engine::Runtime& runtime);

}  // namespace game

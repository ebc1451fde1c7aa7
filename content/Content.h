#pragma once

namespace engine {
class Runtime;
}

namespace content {

// The scene the program opens first.
inline constexpr const char* kStartSceneName = "StartScene";

// Registers every behaviour type of the game and every scene builder with the runtime.
void RegisterContent(engine::Runtime& runtime);

}  // namespace content

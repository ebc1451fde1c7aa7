#pragma once

#include <cstdint>

namespace game {

// Which mouse axes turn the screenshot rig's fly camera.
enum class RotationAxes : int32_t { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

}  // namespace game

#pragma once

namespace game {

// The sign of a Force: pushes away, nothing, or pulls in.
enum class ForceType { Repulsion = -1, None = 0, Attraction = 1 };

const char* ForceTypeName(ForceType type);

}  // namespace game

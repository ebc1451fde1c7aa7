#pragma once

#include <string_view>

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game {

// The level vehicle's tag in the parking levels.
inline constexpr const char* kPlayerTag = "Player";
// The vehicle's tag in the stunt levels.
inline constexpr const char* kPlayerCarTag = "PlayerCar";

// Whether the collider, or the body it moves with, carries `tag`: a vehicle's part counts as the vehicle.
bool ColliderTagged(const engine::Collider& collider, std::string_view tag);
bool ObjectTagged(const engine::SceneObject& object, std::string_view tag);

}  // namespace game

#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {
class Collider;
}

namespace game {

// Whether the collider's object, or the object of the rigid body it moves with, carries one of the
// tags (a vehicle's tag sits on its body, its colliders may be children).
bool IsPlayerCollider(const engine::Collider& collider, std::initializer_list<std::string_view> tags);

}  // namespace game

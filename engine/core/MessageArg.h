#pragma once

#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

// The argument of a named message: none, a number, a text or an object.
using MessageArg = std::variant<std::monostate, double, std::string, Ref<SceneObject>>;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

}  // namespace engine

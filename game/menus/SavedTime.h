#pragma once

#include <string>
#include <string_view>

#include "engine/platform/DateTime.h"

namespace engine {
class Runtime;
}

namespace game {

// "LastSavedTime" and the like: written in ISO form, which reads back the same whatever the device's
// language, so changing it can never make a reward due early or late.
std::string WriteSavedTime(const engine::DateTime& value);
// ISO, else the device culture's general date and time (what earlier builds wrote), else any other
// known culture's. Unreadable text gives DateTime::MinValue() ("long ago").
engine::DateTime ReadSavedTime(engine::Runtime& runtime, std::string_view text);

// Adds to a stored balance, stopping at the largest stored integer instead of wrapping.
int AddToBalance(engine::Runtime& runtime, const char* key, int amount);

}  // namespace game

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
// ISO, or a general date and time in a known culture's form (what earlier builds wrote, in the
// device's language of the day); where cultures read it differently, the latest reading not after
// now. Unreadable text gives DateTime::MinValue() ("long ago").
engine::DateTime ReadSavedTime(engine::Runtime& runtime, std::string_view text);

// Adds to a stored balance, stopping at the largest stored integer instead of wrapping.
int AddToBalance(engine::Runtime& runtime, const char* key, int amount);

}  // namespace game

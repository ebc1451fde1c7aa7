#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Whether both launch conditions of the rating prompt must hold, or either one.
enum class ConditionType { AND = 0, OR = 1 };

// Why a rating prompt is showing.
enum class RatingDialogueType { None = 0, DayBased = 1, LaunchCountBased = 2, EventBaseds = 3 };

std::string_view RatingDialogueTypeName(RatingDialogueType type);

// One event trigger of the rating prompt.
struct RateEvent {
    // The event name the ad facade reports ("GameComplete", "StartButtonPress", ...).
    std::string RateEventName;
    // Occurrences that bring the prompt up; 0 or less: the entry is ignored.
    int32_t RateEventLimit = 0;
};

}  // namespace game

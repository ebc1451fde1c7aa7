#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The game events that may show an ad.
enum class AdvertisementEventType : int32_t {
    Default = 0,
    GameStart = 1,
    PlayButtonPress = 2,
    SelectionScene = 3,
    GameplayStart = 4,
    GamePause = 5,
    GameComplete = 6,
    GameFail = 7,
    GameplayHome = 8,
    MainMenuExitDialogue = 9,
    GameplayExitDialogue = 10,
};

// The enumeration name ("GameComplete"), as the log writes it.
std::string_view AdvertisementEventTypeName(AdvertisementEventType type);

}  // namespace game

/*
 * Gives each event type its fixed name. The name is more than log text: the handler matches event
 * names from the settings file against it and it begins the key of the skip counter, so changing
 * one affects both.
 */
#include "game/ads/config/AdvertisementEventType.h"

namespace game {

std::string_view AdvertisementEventTypeName(AdvertisementEventType type) {
    switch (type) {
        case AdvertisementEventType::Default:
            return "Default";
        case AdvertisementEventType::GameStart:
            return "GameStart";
        case AdvertisementEventType::PlayButtonPress:
            return "PlayButtonPress";
        case AdvertisementEventType::SelectionScene:
            return "SelectionScene";
        case AdvertisementEventType::GameplayStart:
            return "GameplayStart";
        case AdvertisementEventType::GamePause:
            return "GamePause";
        case AdvertisementEventType::GameComplete:
            return "GameComplete";
        case AdvertisementEventType::GameFail:
            return "GameFail";
        case AdvertisementEventType::GameplayHome:
            return "GameplayHome";
        case AdvertisementEventType::MainMenuExitDialogue:
            return "MainMenuExitDialogue";
        case AdvertisementEventType::GameplayExitDialogue:
            return "GameplayExitDialogue";
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new enumerator has no case.
    return "Default";
}

}  // namespace game

/*
 * Gives each ad type's name as a view of a string literal, so the result stays valid for the whole
 * run; a number outside the enumeration falls out of the switch and gives "NONE" too.
 */
#include "game/ads/config/AdvertisementType.h"

namespace game {

std::string_view AdvertisementTypeName(AdvertisementType type) {
    switch (type) {
        case AdvertisementType::NONE:
            return "NONE";
        case AdvertisementType::Admob:
            return "Admob";
        case AdvertisementType::Chartboost:
            return "Chartboost";
        case AdvertisementType::UnityAd:
            return "UnityAd";
        case AdvertisementType::AppLovin:
            return "AppLovin";
        case AdvertisementType::AdColony:
            return "AdColony";
        case AdvertisementType::Vungle:
            return "Vungle";
        case AdvertisementType::IconAd:
            return "IconAd";
    }
    return "NONE";
}

}  // namespace game

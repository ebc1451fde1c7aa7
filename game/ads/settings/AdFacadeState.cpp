/*
 * Looks the brand up through KIROSettings on each call and keeps no copy.
 */
#include "game/ads/settings/AdFacadeState.h"

#include "game/ads/settings/KIROSettings.h"

namespace game {

ApplicationBrand& AdFacadeState::SelectedBrand() {
    return KIROSettings::Instance(runtime_).Brand;
}

}  // namespace game

/*
 * Turns banner sizes and positions into text. Both functions are plain lookups that return string
 * literals, so the pointers stay valid for the whole program and the caller must not free them.
 */
#include "packages/sdk/vungle/VungleTypes.h"

namespace sdk::vungle {

const char* BannerSizeName(VungleBannerSize size) {
    switch (size) {
        case VungleBannerSize::VungleAdSizeBanner:
            return "VungleAdSizeBanner";
        case VungleBannerSize::VungleAdSizeBannerShort:
            return "VungleAdSizeBannerShort";
        case VungleBannerSize::VungleAdSizeBannerLeaderboard:
            return "VungleAdSizeBannerLeaderboard";
        case VungleBannerSize::VungleAdSizeBannerMedium:
            return "VungleAdSizeBannerMedium";
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no default case,
    // compilers that check switches can point out an enumerator added without a name here.
    return "Unknown";
}

const char* BannerPositionName(VungleBannerPosition position) {
    switch (position) {
        case VungleBannerPosition::TopLeft:
            return "TopLeft";
        case VungleBannerPosition::TopCenter:
            return "TopCenter";
        case VungleBannerPosition::TopRight:
            return "TopRight";
        case VungleBannerPosition::Centered:
            return "Centered";
        case VungleBannerPosition::BottomLeft:
            return "BottomLeft";
        case VungleBannerPosition::BottomCenter:
            return "BottomCenter";
        case VungleBannerPosition::BottomRight:
            return "BottomRight";
    }
    return "Unknown";
}

}  // namespace sdk::vungle

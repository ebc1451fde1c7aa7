/*
 * Gives each AdKind its enumerator's name as fixed text, and "Unknown" for a value outside the
 * enumeration, such as one made by a cast.
 */
#include "packages/sdk/core/AdDisplay.h"

namespace sdk {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "Interstitial";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::RewardedInterstitial:
            return "RewardedInterstitial";
        case AdKind::MoreApps:
            return "MoreApps";
        case AdKind::Banner:
            return "Banner";
    }
    return "Unknown";
}

}  // namespace sdk

/*
 * Turns the two enums into fixed text for log lines and, for positions, for the banner view handed
 * to the host. The results are string literals, so callers may keep the pointers and must not free
 * them.
 */
#include "packages/sdk/max/MaxSdkTypes.h"

namespace sdk::max {

const char* ErrorCodeName(ErrorCode code) {
    // There is no default case, so compilers that check enum switches can point out an enumerator
    // added without a name.
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case ErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case ErrorCode::NetworkError:
            return "NetworkError";
        case ErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case ErrorCode::NoNetwork:
            return "NoNetwork";
        case ErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case ErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to ErrorCode.
    return "Unspecified";
}

const char* BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopCenter:
            return "TopCenter";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Centered:
            return "Centered";
        case BannerPosition::CenterLeft:
            return "CenterLeft";
        case BannerPosition::CenterRight:
            return "CenterRight";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomCenter:
            return "BottomCenter";
        case BannerPosition::BottomRight:
            return "BottomRight";
    }
    // Unlike the fallback above, this text matches no enumerator.
    return "Unknown";
}

}  // namespace sdk::max

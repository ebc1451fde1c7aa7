/*
 * Turns the enum values into fixed text for log lines, such as NO_FILL in a failed load's message.
 * The functions hold no state and return string literals, so the pointers stay valid for the whole
 * program and must not be freed.
 */
#include "packages/sdk/unityads/UnityAdsTypes.h"

namespace sdk::unityads {

// The switch has no default, which lets a compiler warn when an enumerator is added without a name
// here.
const char* InitializationErrorName(UnityAdsInitializationError error) {
    switch (error) {
        case UnityAdsInitializationError::UNKNOWN:
            return "UNKNOWN";
        case UnityAdsInitializationError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case UnityAdsInitializationError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case UnityAdsInitializationError::AD_BLOCKER_DETECTED:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; without it the
    // function would end with no return value.
    return "UNKNOWN";
}

// The load report puts this name before its message: a placement a without fill logs NO_FILL - No
// fill for placement a.
const char* LoadErrorName(UnityAdsLoadError error) {
    switch (error) {
        case UnityAdsLoadError::UNKNOWN:
            return "UNKNOWN";
        case UnityAdsLoadError::INITIALIZE_FAILED:
            return "INITIALIZE_FAILED";
        case UnityAdsLoadError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case UnityAdsLoadError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case UnityAdsLoadError::NO_FILL:
            return "NO_FILL";
        case UnityAdsLoadError::TIMEOUT:
            return "TIMEOUT";
    }
    return "UNKNOWN";
}

// Names the code that PostShowFailure logs and passes to the listener.
const char* ShowErrorName(UnityAdsShowError error) {
    switch (error) {
        case UnityAdsShowError::UNKNOWN:
            return "UNKNOWN";
        case UnityAdsShowError::NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case UnityAdsShowError::NOT_READY:
            return "NOT_READY";
        case UnityAdsShowError::VIDEO_PLAYER_ERROR:
            return "VIDEO_PLAYER_ERROR";
        case UnityAdsShowError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case UnityAdsShowError::NO_CONNECTION:
            return "NO_CONNECTION";
        case UnityAdsShowError::ALREADY_SHOWING:
            return "ALREADY_SHOWING";
        case UnityAdsShowError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

// Used for the line that ends a show, so the log tells COMPLETED from SKIPPED.
const char* CompletionStateName(UnityAdsShowCompletionState state) {
    switch (state) {
        case UnityAdsShowCompletionState::COMPLETED:
            return "COMPLETED";
        case UnityAdsShowCompletionState::SKIPPED:
            return "SKIPPED";
        case UnityAdsShowCompletionState::UNKNOWN:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

// Besides the log, this text is the position the host receives in a BannerView, so changing a
// spelling changes what the host is given.
const char* BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TOP_LEFT:
            return "TOP_LEFT";
        case BannerPosition::TOP_CENTER:
            return "TOP_CENTER";
        case BannerPosition::TOP_RIGHT:
            return "TOP_RIGHT";
        case BannerPosition::BOTTOM_LEFT:
            return "BOTTOM_LEFT";
        case BannerPosition::BOTTOM_CENTER:
            return "BOTTOM_CENTER";
        case BannerPosition::BOTTOM_RIGHT:
            return "BOTTOM_RIGHT";
        case BannerPosition::CENTER:
            return "CENTER";
    }
    // No position has this name, so seeing it means the value was out of range.
    return "UNKNOWN";
}

}  // namespace sdk::unityads

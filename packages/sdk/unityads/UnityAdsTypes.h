#pragma once

#include <functional>
#include <string>

namespace sdk::unityads {

enum class UnityAdsInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class UnityAdsLoadError {
    UNKNOWN,
    INITIALIZE_FAILED,
    INTERNAL_ERROR,
    INVALID_ARGUMENT,
    NO_FILL,
    TIMEOUT
};
enum class UnityAdsShowError {
    UNKNOWN,
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
};
// COMPLETED comes first, so a value-initialized state reads as COMPLETED, not UNKNOWN.
enum class UnityAdsShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };
enum class BannerPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    CENTER
};

// The enumerator's own spelling: "NO_FILL", "NOT_READY", "SKIPPED", "TOP_CENTER".
const char* InitializationErrorName(UnityAdsInitializationError error);
const char* LoadErrorName(UnityAdsLoadError error);
const char* ShowErrorName(UnityAdsShowError error);
const char* CompletionStateName(UnityAdsShowCompletionState state);
const char* BannerPositionName(BannerPosition position);

struct BannerLoadOptions {
    std::function<void()> loadCallback;
    std::function<void(std::string message)> errorCallback;
};

// These stay in the banner slot until a later accepted Show replaces them.
struct BannerOptions {
    std::function<void()> clickCallback;
    std::function<void()> showCallback;
    std::function<void()> hideCallback;
};

}  // namespace sdk::unityads

#pragma once

#include <string>

namespace sdk::max {

// MAX's error codes, with the SDK's numeric values.
enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
};

// "NoFill", "NetworkError", ...; "Unspecified" for a value outside the list.
const char* ErrorCodeName(ErrorCode code);

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

const char* BannerPositionName(BannerPosition position);

struct ErrorInfo {
    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
};

struct AdInfo {
    std::string AdUnitIdentifier;
    // "INTER", "REWARDED", "REWARDED_INTER", "BANNER".
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
};

struct Reward {
    std::string Label;
    int Amount = 0;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
};

}  // namespace sdk::max

#pragma once

namespace sdk::chartboost {

enum class CBImpressionError {
    Internal,
    InternetUnavailable,
    NetworkFailure,
    NoAdFound,
    SessionNotStarted,
    ImpressionAlreadyVisible,
    InvalidLocation,
    ErrorDisplayingView,
};

// The enumerator's own spelling: "NoAdFound", "SessionNotStarted", ...
const char* ImpressionErrorName(CBImpressionError error);

}  // namespace sdk::chartboost

/*
 * Maps each error value to a fixed string literal, so the result needs no freeing and stays valid
 * for the whole run.
 */
#include "packages/sdk/chartboost/CBImpressionError.h"

namespace sdk::chartboost {

const char* ImpressionErrorName(CBImpressionError error) {
    // Without a default case, compilers that warn about unhandled enumerators can point out a
    // newly added one.
    switch (error) {
        case CBImpressionError::Internal:
            return "Internal";
        case CBImpressionError::InternetUnavailable:
            return "InternetUnavailable";
        case CBImpressionError::NetworkFailure:
            return "NetworkFailure";
        case CBImpressionError::NoAdFound:
            return "NoAdFound";
        case CBImpressionError::SessionNotStarted:
            return "SessionNotStarted";
        case CBImpressionError::ImpressionAlreadyVisible:
            return "ImpressionAlreadyVisible";
        case CBImpressionError::InvalidLocation:
            return "InvalidLocation";
        case CBImpressionError::ErrorDisplayingView:
            return "ErrorDisplayingView";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Internal";
}

}  // namespace sdk::chartboost

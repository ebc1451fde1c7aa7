/*
 * Turns event statuses and log levels into fixed text for logs and display. The returned pointers
 * refer to string literals, so they stay valid and must not be freed.
 */
#include "packages/sdk/flurry/FlurryTypes.h"

namespace sdk::flurry {

const char* EventRecordStatusName(EventRecordStatus status) {
    switch (status) {
        case EventRecordStatus::FlurryEventFailed:
            return "FlurryEventFailed";
        case EventRecordStatus::FlurryEventRecorded:
            return "FlurryEventRecorded";
        case EventRecordStatus::FlurryEventUniqueCountExceeded:
            return "FlurryEventUniqueCountExceeded";
        case EventRecordStatus::FlurryEventParamsCountExceeded:
            return "FlurryEventParamsCountExceeded";
        case EventRecordStatus::FlurryEventLogCountExceeded:
            return "FlurryEventLogCountExceeded";
        case EventRecordStatus::FlurryEventLoggingDelayed:
            return "FlurryEventLoggingDelayed";
        case EventRecordStatus::FlurryEventAnalyticsDisabled:
            return "FlurryEventAnalyticsDisabled";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast; it reads as a
    // failure.
    return "FlurryEventFailed";
}

const char* LogLevelName(LogLevel level) {
    // Without a default label, compilers can warn when a new enumerator has no case here.
    switch (level) {
        case LogLevel::VERBOSE:
            return "VERBOSE";
        case LogLevel::DEBUG:
            return "DEBUG";
        case LogLevel::INFO:
            return "INFO";
        case LogLevel::WARN:
            return "WARN";
        case LogLevel::ERROR:
            return "ERROR";
        case LogLevel::ASSERT:
            return "ASSERT";
    }
    // A cast from 1, below VERBOSE at 2, ends up here.
    return "UNKNOWN";
}

}  // namespace sdk::flurry

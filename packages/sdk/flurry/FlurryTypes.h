#pragma once

namespace sdk::flurry {

enum class EventRecordStatus {
    FlurryEventFailed,
    FlurryEventRecorded,
    FlurryEventUniqueCountExceeded,
    FlurryEventParamsCountExceeded,
    FlurryEventLogCountExceeded,
    FlurryEventLoggingDelayed,
    FlurryEventAnalyticsDisabled,
};

// Android's log priorities, which Flurry's log level follows.
enum class LogLevel { VERBOSE = 2, DEBUG = 3, INFO = 4, WARN = 5, ERROR = 6, ASSERT = 7 };

// Flags for Builder::WithPerformanceMetrics.
struct Performance {
    static constexpr int NONE = 0;
    static constexpr int COLD_START = 1;
    static constexpr int SCREEN_TIME = 2;
    static constexpr int ALL = COLD_START | SCREEN_TIME;
};

// The enumerator's own spelling: "FlurryEventRecorded", "VERBOSE".
const char* EventRecordStatusName(EventRecordStatus status);
const char* LogLevelName(LogLevel level);

// What the Builder collects.
struct FlurryOptions {
    bool crashReporting = true;
    bool logEnabled = false;
    LogLevel logLevel = LogLevel::WARN;
    bool messaging = false;
    int performanceMetrics = Performance::NONE;
    long continueSessionMillis = 10000;
};

}  // namespace sdk::flurry

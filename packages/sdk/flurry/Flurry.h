#pragma once

#include <string>

#include "packages/sdk/flurry/FlurryBuilder.h"
#include "packages/sdk/flurry/FlurryTypes.h"

namespace sdk::flurry {

// The Flurry analytics SDK's calls, on the current runtime (engine::Runtime::Current()); each throws
// std::logic_error when no runtime is alive. Start the session with
// `Flurry::Builder().WithLogEnabled(true).Build(apiKey)`. Every event is logged and appended as one
// JSON line to analytics-events.jsonl in the persistent data folder; events before the session
// starts are held (FlurryEventLoggingDelayed) and written when it does.
class Flurry {
public:
    using Builder = FlurryBuilder;
    using LogLevel = flurry::LogLevel;
    using EventRecordStatus = flurry::EventRecordStatus;

    // An empty name is refused: FlurryEventFailed.
    static EventRecordStatus LogEvent(const std::string& eventName);
    static EventRecordStatus LogEvent(const std::string& eventName, bool timed);
    // Ends a timed event started with LogEvent(name, true); one not running is logged and ignored.
    static void EndTimedEvent(const std::string& eventName);
    static void SetReportLocation(bool reportLocation);
};

}  // namespace sdk::flurry

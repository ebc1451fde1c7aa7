#pragma once

#include <string>

#include "packages/sdk/flurry/FlurryTypes.h"

namespace sdk::flurry {

// Flurry.Builder: collects the options, then Build starts the session on the current runtime
// (throws std::logic_error when no runtime is alive).
class FlurryBuilder {
public:
    FlurryBuilder& WithCrashReporting(bool enabled);
    FlurryBuilder& WithLogEnabled(bool enabled);
    FlurryBuilder& WithLogLevel(LogLevel level);
    FlurryBuilder& WithMessaging(bool enabled);
    // Performance flags, or-ed.
    FlurryBuilder& WithPerformanceMetrics(int performance);
    FlurryBuilder& WithContinueSessionMillis(long millis);
    // An empty key starts nothing: events stay held, with a warning.
    void Build(const std::string& apiKey);

    const FlurryOptions& Options() const { return options_; }

private:
    FlurryOptions options_;
};

}  // namespace sdk::flurry

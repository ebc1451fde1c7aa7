/*
 * Collects session options through chainable setters, each returning the same builder, and hands
 * them to the current runtime's FlurryStandIn. Nothing takes effect before Build.
 */
#include "packages/sdk/flurry/FlurryBuilder.h"

#include "packages/sdk/flurry/FlurryStandIn.h"

namespace sdk::flurry {

FlurryBuilder& FlurryBuilder::WithCrashReporting(bool enabled) {
    options_.crashReporting = enabled;
    return *this;
}

FlurryBuilder& FlurryBuilder::WithLogEnabled(bool enabled) {
    options_.logEnabled = enabled;
    return *this;
}

FlurryBuilder& FlurryBuilder::WithLogLevel(LogLevel level) {
    options_.logLevel = level;
    return *this;
}

FlurryBuilder& FlurryBuilder::WithMessaging(bool enabled) {
    options_.messaging = enabled;
    return *this;
}

FlurryBuilder& FlurryBuilder::WithPerformanceMetrics(int performance) {
    options_.performanceMetrics = performance;
    return *this;
}

FlurryBuilder& FlurryBuilder::WithContinueSessionMillis(long millis) {
    options_.continueSessionMillis = millis;
    return *this;
}

// The builder keeps its options afterwards, but once a session has started, a further Build is
// only logged and its options are ignored.
void FlurryBuilder::Build(const std::string& apiKey) {
    FlurryStandIn::Current("Flurry::Builder::Build").Start(apiKey, options_);
}

}  // namespace sdk::flurry

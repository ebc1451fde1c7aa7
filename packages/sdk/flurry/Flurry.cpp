/*
 * Forwards the static analytics calls to the current runtime's FlurryStandIn, which holds all the
 * state. Each call passes its own public name, so the exception thrown when no runtime is alive
 * can say which call was made.
 */
#include "packages/sdk/flurry/Flurry.h"

#include "packages/sdk/flurry/FlurryStandIn.h"

namespace sdk::flurry {

EventRecordStatus Flurry::LogEvent(const std::string& eventName) {
    return FlurryStandIn::Current("Flurry::LogEvent").LogEvent(eventName, false);
}

EventRecordStatus Flurry::LogEvent(const std::string& eventName, bool timed) {
    return FlurryStandIn::Current("Flurry::LogEvent").LogEvent(eventName, timed);
}

void Flurry::EndTimedEvent(const std::string& eventName) {
    FlurryStandIn::Current("Flurry::EndTimedEvent").EndTimedEvent(eventName);
}

void Flurry::SetReportLocation(bool reportLocation) {
    FlurryStandIn::Current("Flurry::SetReportLocation").SetReportLocation(reportLocation);
}

}  // namespace sdk::flurry

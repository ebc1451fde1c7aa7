/*
 * Records analytics events for one runtime and appends them to a file as JSON lines. LogEvent and
 * EndTimedEvent pass through Record, which stamps the time, logs the event and then either writes
 * it or holds it, depending on whether the session has started. Start opens the session and writes
 * the held events. Write opens the file when first needed and reopens it after a failure.
 */
#include "packages/sdk/flurry/FlurryStandIn.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/DateTime.h"
#include "packages/sdk/core/SdkHost.h"

namespace sdk::flurry {

namespace {
constexpr const char* kPrefix = "[Flurry stand-in] ";
}

FlurryStandIn::FlurryStandIn(engine::Runtime& runtime) : runtime_(runtime), log_(runtime.GetLog()) {}

FlurryStandIn::~FlurryStandIn() {
    if (held_.empty()) return;
    std::string names;
    // The separator goes before every name but the first, so held events "a" and "b" are listed as
    // "a, b".
    for (const auto& event : held_) names += (names.empty() ? "" : ", ") + event.name;
    log_.Warning(std::string(kPrefix) + std::to_string(held_.size()) +
                 " events were never sent, as no session started: " + names);
}

FlurryStandIn& FlurryStandIn::Current(std::string_view call) {
    return SdkHost::CurrentRuntime(call).Process<FlurryStandIn>();
}

std::filesystem::path FlurryStandIn::EventsFile() const {
    return runtime_.Paths().PersistentDataFolder() / kFileName;
}

void FlurryStandIn::Start(const std::string& apiKey, const FlurryOptions& options) {
    if (started_) {
        log_.Info(std::string(kPrefix) + "Build: the session is already started");
        return;
    }
    if (apiKey.empty()) {
        log_.Warning(std::string(kPrefix) + "Build with an empty API key; no session, " +
                     std::to_string(held_.size()) + " events held");
        return;
    }
    // Reached only with a non-empty key and no session yet, so the held events are handed over
    // once.
    started_ = true;
    log_.Info(std::string(kPrefix) + "session started (crash reporting " +
              (options.crashReporting ? "on" : "off") + ", log " +
              (options.logEnabled ? LogLevelName(options.logLevel) : "off") + ", messaging " +
              (options.messaging ? "on" : "off") + ", performance metrics " +
              std::to_string(options.performanceMetrics) + ")");
    auto held = std::move(held_);
    held_.clear();
    // Written in the order they were logged, each with the time it was recorded rather than the
    // time the session started.
    for (const auto& event : held) Write(event);
}

void FlurryStandIn::SetReportLocation(bool reportLocation) {
    log_.Info(std::string(kPrefix) + "location reporting " + (reportLocation ? "on" : "off"));
}

EventRecordStatus FlurryStandIn::LogEvent(const std::string& name, bool timed) {
    if (name.empty()) {
        log_.Warning(std::string(kPrefix) + "LogEvent with an empty event name; not recorded");
        return EventRecordStatus::FlurryEventFailed;
    }
    if (timed) {
        // A set holds each name once, so starting the same name twice still leaves one running
        // event, and one end finishes it.
        running_.insert(name);
        Record(name, "timed-start", "Flurry timed event started: ");
    } else {
        Record(name, "event", "Flurry event: ");
    }
    // The status follows the session alone: the same call returns FlurryEventLoggingDelayed before
    // Start and FlurryEventRecorded after it.
    return started_ ? EventRecordStatus::FlurryEventRecorded : EventRecordStatus::FlurryEventLoggingDelayed;
}

void FlurryStandIn::EndTimedEvent(const std::string& name) {
    auto it = running_.find(name);
    if (it == running_.end()) {
        // The game ends its session event from several screens; a second end is harmless.
        log_.Info(std::string(kPrefix) + "EndTimedEvent(\"" + name +
                  "\"): no timed event of that name is running");
        return;
    }
    running_.erase(it);
    Record(name, "timed-end", "Flurry timed event ended: ");
}

void FlurryStandIn::Record(const std::string& name, const char* kind, const char* logText) {
    Event event{engine::DateTime::Now().ToIsoString(), name, kind};
    log_.Info(std::string(kPrefix) + logText + name + (started_ ? "" : " (held until the session starts)"));
    if (started_)
        Write(event);
    else
        held_.push_back(std::move(event));
}

void FlurryStandIn::Write(const Event& event) {
    auto path = EventsFile();
    auto fail = [&](const std::string& why) {
        file_.close();
        // Closing a stream that never opened sets its fail bit, so the state is cleared after the
        // close. The next Write then finds the file closed and tries to open it again.
        file_.clear();
        if (warnedWrite_) return;
        warnedWrite_ = true;
        log_.Warning(std::string(kPrefix) + "cannot write analytics events to " + path.string() + ": " + why +
                     "; events are still logged, and each one tries the file again");
    };
    if (!file_.is_open()) {
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing, so a missing
        // folder ends in a warning and not in an exception to the game.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return fail(ec.message());
        // Append mode keeps the lines that earlier runs wrote.
        file_.open(path, std::ios::out | std::ios::app);
        if (!file_.is_open()) return fail(std::strerror(errno));
    }
    // The ordered JSON type keeps the keys as inserted: time, event, kind.
    nlohmann::ordered_json line;
    line["time"] = event.time;
    line["event"] = event.name;
    line["kind"] = event.kind;
    file_ << line.dump() << '\n';
    // Flushed after each line so that a failed write shows in the stream state checked next, and
    // no line waits in the buffer for a later event.
    file_.flush();
    if (!file_) fail("the write failed");
}

}  // namespace sdk::flurry

#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "packages/sdk/flurry/FlurryTypes.h"

namespace engine {
class Log;
class Runtime;
}  // namespace engine

namespace sdk::flurry {

// Flurry's process state in one runtime (runtime.Process<FlurryStandIn>()): the session, the
// running timed events and the events file. Flurry and its Builder forward to the current one.
class FlurryStandIn {
public:
    static constexpr const char* kFileName = "analytics-events.jsonl";

    explicit FlurryStandIn(engine::Runtime& runtime);
    // Events still held because no session ever started are named in a warning.
    ~FlurryStandIn();
    FlurryStandIn(const FlurryStandIn&) = delete;
    FlurryStandIn& operator=(const FlurryStandIn&) = delete;
    static FlurryStandIn& Current(std::string_view call);

    void Start(const std::string& apiKey, const FlurryOptions& options);
    bool SessionStarted() const { return started_; }
    void SetReportLocation(bool reportLocation);

    EventRecordStatus LogEvent(const std::string& name, bool timed);
    void EndTimedEvent(const std::string& name);

    std::filesystem::path EventsFile() const;

private:
    struct Event {
        std::string time;
        std::string name;
        // "event", "timed-start" or "timed-end".
        std::string kind;
    };

    // Logs the event and writes it now, or holds it until the session starts.
    void Record(const std::string& name, const char* kind, const char* logText);
    // A failure warns once; later events try again, in case the folder comes back.
    void Write(const Event& event);

    engine::Runtime& runtime_;
    engine::Log& log_;
    bool started_ = false;
    std::vector<Event> held_;
    std::set<std::string, std::less<>> running_;
    std::ofstream file_;
    bool warnedWrite_ = false;
};

}  // namespace sdk::flurry

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogEntry entry{level, std::string(message)};
    // A sink may add or remove sinks while writing; walk a copy.
    auto sinks = sinks_;
    for (auto& sink : sinks) sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const LogSink* sink) {
    std::erase_if(sinks_, [sink](const std::shared_ptr<LogSink>& s) { return s.get() == sink; });
}

}  // namespace engine

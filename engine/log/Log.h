#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// The runtime's log. Log lines the game writes are behaviour: tests read them through a CaptureLogSink.
class Log {
public:
    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    void AddSink(std::shared_ptr<LogSink> sink);
    void RemoveSink(const LogSink* sink);
    size_t SinkCount() const { return sinks_.size(); }

private:
    std::vector<std::shared_ptr<LogSink>> sinks_;
};

}  // namespace engine

#pragma once

#include "engine/log/LogSink.h"

namespace engine {

// Information lines go to standard output, warnings and errors to standard error.
class ConsoleLogSink : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(const LogEntry& entry) override;

private:
    LogLevel minimum_;
};

}  // namespace engine
